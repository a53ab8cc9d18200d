/*
 * Tracks which combo entries are free across a dialog's rows. m_order keeps every value in
 * first-seen order and m_taken holds those committed to a row, so Entries and OfferFor both filter
 * the order by the taken set.
 */
#include "setup/core/lists/ChoicePool.h"

ChoicePool::ChoicePool(const QStringList& entries, bool removesChosen) : m_removesChosen(removesChosen)
{
    // Duplicates are dropped, and the first place wins.
    for (const QString& e : entries)
        if (!m_order.contains(e))
            m_order.append(e);
}

QStringList ChoicePool::Entries() const
{
    QStringList free;
    for (const QString& e : m_order)
        if (!m_taken.contains(e))
            free.append(e);
    return free;
}

QStringList ChoicePool::OfferFor(const QString& current) const
{
    QStringList offer;
    for (const QString& e : m_order)
        if (!m_taken.contains(e) || e == current)
            offer.append(e);
    // A current value outside the pool goes at the end.
    if (!current.isEmpty() && !offer.contains(current))
        offer.append(current);
    return offer;
}

void ChoicePool::Commit(const QString& oldValue, const QString& newValue)
{
    // With remove-chosen off, nothing is ever taken.
    if (!m_removesChosen || oldValue == newValue)
        return;
    if (!newValue.isEmpty()) {
        if (!m_order.contains(newValue))
            m_order.append(newValue);
        m_taken.insert(newValue);
    }
    if (!oldValue.isEmpty()) {
        if (!m_order.contains(oldValue))
            m_order.append(oldValue);
        m_taken.remove(oldValue);
    }
}
