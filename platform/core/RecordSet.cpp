/*
 * CRecordSet is a cursor over one table, ordered by id. The bind calls record member pointers with
 * their columns, and that order sets both the column list of every query and how setMembers maps
 * result columns. Open with Snapshot reads every row at once and never writes; otherwise only the
 * ids are read, and each move re-reads its row. m_pos indexes m_ids: -1 is before the first row
 * and m_ids.size() is past the last. AddNew or Edit sets a mode that Update turns into an INSERT
 * or an UPDATE of the changed columns only. Delete leaves the cursor on a marked position that the
 * next move accounts for.
 */
#include "platform/core/RecordSet.h"

#include "platform/core/DbErrorText.h"

namespace {
const QString kNoCurrent = QStringLiteral("没有当前记录。");
}

// A null db falls back to CDatabase::Default().
CRecordSet::CRecordSet(CDatabase* db, const QString& table, OpenType defaultType)
    : m_db(db ? db : CDatabase::Default()), m_table(table), m_defaultType(defaultType)
{
}

CRecordSet::~CRecordSet() = default;

// Binding resets the member. Binds belong before Open, since the column order is fixed by the
// order of the calls.
void CRecordSet::bindText(const char* column, QString* member)
{
    *member = QString();
    m_fields.push_back({QString::fromLatin1(column), FieldType::Text, member});
}

void CRecordSet::bindInt16(const char* column, qint16* member)
{
    *member = 0;
    m_fields.push_back({QString::fromLatin1(column), FieldType::Int16, member});
}

void CRecordSet::bindBool(const char* column, bool* member)
{
    *member = false;
    m_fields.push_back({QString::fromLatin1(column), FieldType::Bool, member});
}

QString CRecordSet::columnList() const
{
    QStringList cols;
    for (const Field& f : m_fields)
        cols << f.column;
    return cols.join(QLatin1Char(','));
}

void CRecordSet::requireOpen() const
{
    if (!m_open || !m_db)
        throw DbError(QStringLiteral("记录集 %1 未打开。").arg(m_table));
}

void CRecordSet::requireCurrent() const
{
    requireOpen();
    // On a deleted position, or before the first or past the last row, there is no current record.
    if (m_onDeleted || m_pos < 0 || m_pos >= m_ids.size())
        throw DbError(kNoCurrent);
}

void CRecordSet::Open(OpenType type)
{
    if (!m_db)
        throw DbError(DbErrorText::NotOpen);
    Close();
    m_type = type == DefaultOpen ? m_defaultType : type;
    if (!m_db->HasTable(m_table))
        throw DbError(QStringLiteral("数据库中缺少表 %1。").arg(m_table));
    m_open = true;
    if (m_type == Snapshot) {
        // id comes first so that takeFirst splits it off, leaving the bound columns in bind order.
        const auto rows = m_db->Query(QStringLiteral("SELECT id,%1 FROM %2 ORDER BY id").arg(columnList(), m_table));
        for (DbRow row : rows) {
            m_ids.append(row.takeFirst().toLongLong());
            m_snapshot.append(row);
        }
    } else {
        reloadIds();
    }
    // Position 0 even for an empty table: load then clears the members, and IsEOF is true.
    m_pos = 0;
    load();
}

void CRecordSet::Close()
{
    m_open = false;
    m_ids.clear();
    m_snapshot.clear();
    m_pos = -1;
    m_onDeleted = false;
    m_mode = Mode::None;
}

void CRecordSet::reloadIds()
{
    m_ids.clear();
    for (const DbRow& row : m_db->Query(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(m_table)))
        m_ids.append(row.value(0).toLongLong());
}

void CRecordSet::setMembers(const DbRow& values)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Past the end of values, value() gives an invalid QVariant, so an empty DbRow gives empty
        // text, 0 and false; clearMembers relies on this.
        const QVariant v = values.value(int(i));
        switch (m_fields[i].type) {
        case FieldType::Text: *static_cast<QString*>(m_fields[i].member) = v.isNull() ? QString() : v.toString(); break;
        case FieldType::Int16: *static_cast<qint16*>(m_fields[i].member) = qint16(v.toLongLong()); break;
        case FieldType::Bool: *static_cast<bool*>(m_fields[i].member) = v.toLongLong() != 0; break;
        }
    }
}

void CRecordSet::clearMembers()
{
    setMembers(DbRow());
}

void CRecordSet::load()
{
    m_mode = Mode::None;
    m_onDeleted = false;
    readCurrent();
    // The values as read, compared by Update to choose which columns to write.
    m_loaded = memberValues();
}

void CRecordSet::readCurrent()
{
    if (m_pos < 0 || m_pos >= m_ids.size()) {
        clearMembers();
        return;
    }
    if (m_type == Snapshot) {
        setMembers(m_snapshot[m_pos]);
        return;
    }
    // A dynamic set reads the row afresh, so changes made since Open show up.
    const auto rows = m_db->Query(QStringLiteral("SELECT %1 FROM %2 WHERE id=?").arg(columnList(), m_table), {m_ids[m_pos]});
    if (rows.isEmpty()) {
        // Removed behind this cursor's back: the position holds no record any more.
        clearMembers();
        m_onDeleted = true;
        return;
    }
    setMembers(rows.first());
}

void CRecordSet::MoveFirst()
{
    requireOpen();
    // Re-reading the ids picks up rows added or removed since Open; a Snapshot keeps its rows.
    if (m_type != Snapshot)
        reloadIds();
    m_pos = 0;
    load();
}

void CRecordSet::MoveNext()
{
    requireOpen();
    if (m_onDeleted) {
        // The deleted row has already left the list: its successor stands at this position.
        load();
        return;
    }
    // Past the last row MoveNext throws. From -1 it moves to 0.
    if (m_pos >= m_ids.size())
        throw DbError(kNoCurrent);
    ++m_pos;
    load();
}

void CRecordSet::MovePrev()
{
    Move(-1);
}

void CRecordSet::MoveLast()
{
    requireOpen();
    // An empty set gives -1, which is BOF.
    m_pos = int(m_ids.size()) - 1;
    load();
}

void CRecordSet::Move(int rows)
{
    requireOpen();
    // After Delete, m_pos already holds the next row, so that row counts as the first step
    // forward: deleted at position 2, Move(3) lands on 4.
    if (m_onDeleted && rows > 0)
        --rows;
    // Computed in long long and kept within -1..size, so a large rows value cannot overflow m_pos.
    long long target = (long long)m_pos + rows;
    if (target < 0)
        target = -1;
    if (target > m_ids.size())
        target = m_ids.size();
    m_pos = int(target);
    load();
}

bool CRecordSet::IsEOF() const
{
    return !m_open || m_ids.isEmpty() || m_pos >= m_ids.size();
}

bool CRecordSet::IsBOF() const
{
    return !m_open || m_ids.isEmpty() || m_pos < 0;
}

int CRecordSet::GetRecordCount() const
{
    requireOpen();
    return int(m_ids.size());
}

void CRecordSet::AddNew()
{
    requireOpen();
    if (m_type == Snapshot)
        throw DbError(QStringLiteral("只读记录集不能添加记录。"));
    clearMembers();
    m_mode = Mode::AddNew;
}

void CRecordSet::Edit()
{
    requireCurrent();
    if (m_type == Snapshot)
        throw DbError(QStringLiteral("只读记录集不能修改记录。"));
    m_mode = Mode::Edit;
}

QVariantList CRecordSet::memberValues() const
{
    QVariantList values;
    for (const Field& f : m_fields) {
        switch (f.type) {
        case FieldType::Text: values << *static_cast<const QString*>(f.member); break;
        case FieldType::Int16: values << int(*static_cast<const qint16*>(f.member)); break;
        case FieldType::Bool: values << (*static_cast<const bool*>(f.member) ? 1 : 0); break;
        }
    }
    return values;
}

void CRecordSet::Update()
{
    requireOpen();
    const QVariantList values = memberValues();
    if (m_mode == Mode::AddNew) {
        QStringList marks;
        for (size_t i = 0; i < m_fields.size(); ++i)
            marks << QStringLiteral("?");
        m_db->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, columnList(), marks.join(QLatin1Char(','))),
                      values);
        // The new id joins m_ids, so the count and later moves include the new row.
        m_ids.append(m_db->LastInsertId());
        // The current row stays the one before AddNew.
        load();
        return;
    }
    if (m_mode != Mode::Edit)
        throw DbError(QStringLiteral("更新前没有调用 AddNew 或 Edit。"));
    requireCurrent();
    QStringList sets;
    QVariantList params;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Columns equal to their loaded value are left out: if one of three bound fields changed,
        // the statement sets only that column. With no change no statement runs, but the mode
        // still resets.
        if (values[int(i)] == m_loaded.value(int(i)))
            continue;
        sets << m_fields[i].column + QStringLiteral("=?");
        params << values[int(i)];
    }
    if (!sets.isEmpty()) {
        params << m_ids[m_pos];
        m_db->Execute(QStringLiteral("UPDATE %1 SET %2 WHERE id=?").arg(m_table, sets.join(QLatin1Char(','))), params);
    }
    m_loaded = values;
    m_mode = Mode::None;
}

void CRecordSet::CancelUpdate()
{
    // Re-reading the current row restores the members that AddNew or Edit changed.
    if (m_mode != Mode::None)
        load();
}

void CRecordSet::Delete()
{
    requireCurrent();
    if (m_type == Snapshot)
        throw DbError(QStringLiteral("只读记录集不能删除记录。"));
    m_db->Execute(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(m_table), {m_ids[m_pos]});
    // After removal, m_pos indexes the next row, or equals the size when the last row was deleted,
    // so IsEOF becomes true.
    m_ids.removeAt(m_pos);
    clearMembers();
    m_mode = Mode::None;
    m_onDeleted = true;
}
