#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The entries an in-place combo offers. With remove-chosen on, a value committed in one row is
// no longer offered in another, and the value a row gives up is offered again. The empty
// entry is always offered.
class ChoicePool {
public:
    ChoicePool() = default;
    ChoicePool(const QStringList& entries, bool removesChosen);

    void SetRemovesChosen(bool on) { m_removesChosen = on; }
    bool RemovesChosen() const { return m_removesChosen; }
    // The entries still free, in their first order.
    QStringList Entries() const;
    // What the combo offers while a cell holding current is edited: the free entries, and
    // current in its place (or at the end) when it is not among them, so it can be kept.
    QStringList OfferFor(const QString& current) const;
    // The edit of a cell ended with newValue in place of oldValue. Only a committed value
    // is taken from the pool; the replaced one is given back.
    void Commit(const QString& oldValue, const QString& newValue);
    // A value some cell already holds when the dialog opens.
    void Take(const QString& value) { Commit(QString(), value); }

private:
    QStringList m_order;   // every value ever known, in first order
    QSet<QString> m_taken;
    bool m_removesChosen = false;
};
