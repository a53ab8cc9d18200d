#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QStringList>

// Small helpers that test, split, join and count the separator-built texts. Positions are
// QString character indexes.

// TRUE for "" and "*"; FALSE when text holds ( ) ^ . , _ > = - ; a cell marker ●▲■◆, a control
// character (tab, line end, NUL...), or "+" when refusePlus is set. Blanks are accepted.
bool HasNoReservedChars(QStringView text, bool refusePlus);
// Number of "+" characters (the additional parts of a composite lesson).
int CountPlusSigns(const QString& text);

// The entries of a combo box as AddUniqueItems needs them; the widget side adapts a QComboBox.
class IUniqueItemTarget {
public:
    virtual ~IUniqueItemTarget() = default;
    // Whether an entry equals text, letters compared without regard to case.
    virtual bool ContainsNoCase(const QString& text) const = 0;
    virtual void Add(const QString& text) = 0;
};
// Cuts text at sep and adds each piece not yet present: to combo (case-insensitive search) and to
// list (exact comparison); either may be null. A trailing separator gives no empty last piece.
void AddUniqueItems(IUniqueItemTarget* combo, QStringList* list, const QString& text, QChar sep);

// Index of the item of a comma list whose key (the text before its "_") equals key; -1 when none.
int FindListItemByKey(const QString& list, const QString& key);
// 2 when the whole multi-item first list is a run of the second, 1 when one item of the first
// (empty items and "*" skipped) is an item of the second, else 0; "" or "*" gives 0.
int ListsShareItem(const QString& first, const QString& second, QChar sep);
// The texts strictly between each open and the following close character, each followed by two
// blanks. open must differ from close; when they are equal the result is empty.
QString CollectEnclosedParts(const QString& text, QChar open, QChar close);
// Number of characters (code points).
int CountChars(const QString& text);
// "20190301" when compact, else "2019.03.01".
QString FormatToday(bool compact, const QDate& today);
// The same for the local date of today.
QString FormatToday(bool compact);
// Removes every blank " " and full-width blank "　"; tabs stay.
void RemoveBlanks(QString& text);
// The same, returning the result.
QString WithoutBlanks(const QString& text);
// Trims blanks at both ends; "" gives false. ";" becomes "" and a trailing ";" is removed (true).
bool StripTrailingSemicolon(QString& text);
