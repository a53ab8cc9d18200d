#pragma once

#include "platform/core/Database.h"

#include <QString>
#include <QList>
#include <vector>

// A positional cursor over one table, in table order (the order of its `id` column).
// Derived classes bind their member fields; the cursor copies the current row into them.
//
// Semantics the positional algorithms rely on:
// - Snapshot: rows are copied at Open and never change.
// - Table and dynaset: the ordered list of rows is taken at Open and again at every
//   MoveFirst; each move reads the current row from the database.
// - Move(n) is relative; past the end is EOF, before the start BOF. Edit, Update and
//   Delete without a current row throw.
// - AddNew + Update appends a row; the current row stays the one before AddNew.
// - Edit + Update writes only the fields whose members changed, so a column this program
//   cannot represent (a BLOB, a legacy-code-page text) stays as it is unless it was edited.
// - Delete leaves the cursor on the deleted position; MoveNext reads the row after it.
class CRecordSet {
public:
    enum OpenType { DefaultOpen = -1, Table = 0, Dynaset = 1, Snapshot = 2 };
    enum class FieldType { Text, Int16, Bool };

    virtual ~CRecordSet();
    CRecordSet(const CRecordSet&) = delete;
    CRecordSet& operator=(const CRecordSet&) = delete;

    void Open(OpenType type = DefaultOpen);
    void Close();
    bool IsOpen() const { return m_open; }

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    void Move(int rows);
    bool IsEOF() const;
    bool IsBOF() const;
    int GetRecordCount() const;
    int position() const { return m_pos; }

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    QString tableName() const { return m_table; }
    OpenType defaultOpenType() const { return m_defaultType; }
    CDatabase& database() const { return *m_db; }

protected:
    CRecordSet(CDatabase* db, const QString& table, OpenType defaultType);

    void bindText(const char* column, QString* member);
    void bindInt16(const char* column, qint16* member);
    void bindBool(const char* column, bool* member);

private:
    struct Field {
        QString column;
        FieldType type;
        void* member;
    };
    enum class Mode { None, Edit, AddNew };

    void requireOpen() const;
    void requireCurrent() const;
    void reloadIds();
    void load();                       // current row into the members
    void readCurrent();
    void setMembers(const DbRow& values);
    void clearMembers();
    QVariantList memberValues() const;
    QString columnList() const;

    CDatabase* m_db;
    QString m_table;
    OpenType m_defaultType;
    OpenType m_type = Table;
    bool m_open = false;
    std::vector<Field> m_fields;
    QList<qint64> m_ids;
    QList<DbRow> m_snapshot;
    QVariantList m_loaded;             // the members as the current row was read
    int m_pos = -1;
    bool m_onDeleted = false;
    Mode m_mode = Mode::None;
};
