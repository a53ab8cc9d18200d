#pragma once

#include "scheduling/core/rules/RulesStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The simultaneous-lesson page: one line per subject (teacher groups have none) with its limit,
// and the scheduling trials. A limit of 0 or 99 shows the name alone; 99 is stored as 0.
class LimitsPageModel {
public:
    static constexpr int TopLimit = 99;

    LimitsPageModel(const QList<RuleSubject>& subjects, int maxAuto);

    QStringList Lines() const;
    QString Line(int index) const;
    int count() const { return int(m_lines.size()); }
    int Selected() const { return m_selected; }
    // The line's number becomes the current value (0 for a name alone).
    void Select(int index);
    bool CanIncrease() const { return m_canIncrease; }
    bool CanDecrease() const { return m_canDecrease; }
    void Increase();
    void Decrease();
    bool Changed() const { return m_changed; }

    int MaxAuto() const { return m_maxAuto; }
    // Kept within the trials a run accepts.
    void SetMaxAuto(int value);
    // Name -> ObjectHeight as stored.
    QHash<QString, int> StoredLimits() const;

private:
    struct LimitLine {
        QString name;
        int value = 0;
    };
    void rewrite();
    QList<LimitLine> m_lines;
    int m_selected = -1;
    int m_current = 0;
    bool m_canIncrease = false;
    bool m_canDecrease = false;
    bool m_changed = false;
    int m_maxAuto = 1;
};
