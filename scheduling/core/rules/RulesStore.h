#pragma once

#include "scheduling/core/Frame.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class CDatabase;

// The rule data the rules dialog edits, read from the tables in table order.
struct RuleSubject {
    QString name;
    int limit = 0;          // ObjectHeight
    QString forbidden;      // NoSetPosition, "-" read as ""
};

struct RuleGrade {
    QString key;
    int classCount = 0;
    QString rules;          // GradeObject, "-" read as ""
};

struct RuleTeacher {
    QString name;
    QString disablePos;
    bool wantTogether = false;
    bool operator==(const RuleTeacher&) const = default;
};

struct RulesData {
    sched::Frame frame;
    QList<RuleSubject> subjects;   // every named CourseSet row, teacher groups included
    QList<RuleGrade> grades;       // every named GradeSet row, grades without classes included
    QList<RuleTeacher> teachers;   // every named TeacherPlan row
};

// What OK writes; a page that changed nothing leaves its part empty. Rows are matched by name.
struct RulesChanges {
    std::optional<QHash<QString, int>> limits;         // stored ObjectHeight of subjects
    std::optional<QHash<QString, QString>> forbidden;  // NoSetPosition, "" for none
    std::optional<QHash<QString, QString>> gradeRules; // GradeObject, "" for none
    std::optional<QHash<QString, RuleTeacher>> teachers;
    std::optional<int> adjacentDaySwitch;              // settings row 7
};

namespace RulesStore {

// Throws DbError.
RulesData Load(CDatabase& db);
// Every part in one transaction: a failure writes nothing. Only rows whose value differs are
// updated. Throws DbError.
void Save(CDatabase& db, const RulesChanges& changes);

} // namespace RulesStore
