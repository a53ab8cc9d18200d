#pragma once

// The members the batch output lists as changed today, found as the user finds them: 课表批量输出,
// 开学后课表有变的班级 (or 教师), today to today, 查找.
#include "shell/core/frame/CommandIds.h"
#include "tests/support/DemoFrame.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimer>

inline QStringList ChangedToday(DemoFrame& f)
{
    QStringList members;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<CShowChangedMemberDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        timer.stop();
        dlg->ChangedRadio()->click();
        dlg->StartDate()->setDate(QDate::currentDate());
        dlg->EndDate()->setDate(QDate::currentDate());
        dlg->FindButton()->click();
        members = dlg->Members();
        dlg->reject();
    });
    timer.start();
    f.command(CommandId::BatchOutput);
    return members;
}
