/*
 * Implements the prompt interface with modal Qt dialogs parented to m_parent. Message and YesNo
 * run a message box with exec and return only once it is closed, and a caption left empty becomes
 * the program's title. OpenFileName hands off to the platform's file dialog helper, while
 * SaveFileName builds its own save dialog. Pause waits without stopping event handling.
 */
#include "shell/widgets/QtPrompts.h"

#include "platform/widgets/FileDialogs.h"
#include "shell/core/ShellTexts.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QRegularExpression>
#include <QMessageBox>
#include <QTimer>

static QMessageBox::Icon boxIcon(IPrompts::Icon icon)
{
    switch (icon) {
    case IPrompts::Icon::Information: return QMessageBox::Information;
    case IPrompts::Icon::Warning: return QMessageBox::Warning;
    case IPrompts::Icon::Critical: return QMessageBox::Critical;
    case IPrompts::Icon::Question: return QMessageBox::Question;
    }
    // Reached only for a value that none of the four cases above names; such a box falls back to
    // the information icon.
    return QMessageBox::Information;
}

// A box without a caption of its own is titled with the program's title; the desktop would
// show the executable's file name instead.
static QString boxCaption(const QString& caption)
{
    return caption.isEmpty() ? ShellTexts::AppTitle : caption;
}

void QtPrompts::Message(const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), boxCaption(caption), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompts::YesNo(const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), boxCaption(caption), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Any result other than Yes, including a box closed without pressing a button, returns false.
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::OpenFileName(const QString& caption, const QString& filter, const QString& folder)
{
    return FileDialogs::PickOpenFile(m_parent, caption, folder, filter);
}

QString QtPrompts::SaveFileName(const QString& caption, const QString& filter, const QString& defaultName)
{
    QFileDialog dialog(m_parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix of the filter's first pattern ("课表文本 (*.txt)" gives "txt").
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // The suffix is added only when the typed name has none. A filter with no "*.ext" pattern gets
    // the fixed fallback suffix.
    dialog.setDefaultSuffix(suffix.hasMatch() ? suffix.captured(1) : QStringLiteral("mdb"));
    dialog.selectFile(defaultName);
    FileDialogs::ListInProgramLocale(dialog);
    // A cancelled dialog, or one with nothing selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void QtPrompts::Pause(int milliseconds)
{
    // A local event loop that the single-shot timer quits, so timers, painting and input keep
    // running during the pause; the loop is the timer's context, so the quit call is tied to its
    // lifetime.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
