#pragma once

#include "setup/core/lists/ChoicePool.h"

#include <QSet>
#include <QString>
#include <QTableWidget>

// A report list whose cells are edited where they stand: a click on a cell of the row that
// already had the focus opens an in-place combo (combo columns) or an in-place edit (other
// columns that are not read-only), and so does typing on the current cell, with the key typed.
// Enter or leaving the editor takes the text, Escape keeps the old one; Enter never reaches
// the dialog, in an editor or on the list. The list remembers that a cell changed until
// its owner clears the flag.
class CComboListCtrl : public QTableWidget {
    Q_OBJECT
public:
    explicit CComboListCtrl(QWidget* parent = nullptr);
    using QTableWidget::edit;

    void InsertColumn(int column, const QString& heading, int width);
    void SetReadOnlyColumn(int column, bool on);
    bool IsReadOnlyColumn(int column) const { return m_readOnly.contains(column); }
    void SetComboColumn(int column, bool on);
    bool IsComboColumn(int column) const { return m_combo.contains(column); }
    // The characters the in-place edit accepts in column 0 … 99, or in every column for -1;
    // empty accepts every character. Higher columns are ignored.
    void SetColumnValidChars(const QString& chars, int column);
    // The entries of the list's in-place combo, shared by every combo column.
    void SetComboPool(const ChoicePool& pool) { m_pool = pool; }
    const ChoicePool& ComboPool() const { return m_pool; }
    void SetComboRemovesChosen(bool on) { m_pool.SetRemovesChosen(on); }
    void SetComboVScroll(bool on) { m_comboVScroll = on; }
    bool ComboVScroll() const { return m_comboVScroll; }
    void ShowGridLines() { setShowGrid(true); }

    bool IsCellEdited() const { return m_edited; }
    void ClearEditedFlags() { m_edited = false; }

    // Cell texts; a row outside the list reads as empty.
    void SetCellText(int row, int column, const QString& text);
    QString CellText(int row, int column) const;
    // Keeps the rows' items and empties their texts, as the fixed rows of a page.
    void ClearTexts();

    // Hands an open editor's text to its cell and closes it, as leaving the editor would.
    void CommitEdit();
    // Called by the editors when an edit ends with text (the start text after Escape).
    void EndEdit(int row, int column, const QString& text);
    QString ValidChars(int column) const { return column >= 0 && column < MaxColumns ? m_validChars[column] : QString(); }

signals:
    // A cell was given a text different from the one it had.
    void cellEdited(int row, int column, const QString& text);
    // The in-place edit refused a typed character (and beeped).
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    static constexpr int MaxColumns = 100;
    QSet<int> m_readOnly;
    QSet<int> m_combo;
    QString m_validChars[MaxColumns];
    ChoicePool m_pool;
    bool m_comboVScroll = false;
    bool m_edited = false;
};
