/*
 * Runs Qt file dialogs whose listing passes through a proxy model that rewrites the size, type and
 * modified columns using the default QLocale. The dialog is then run modally and the first
 * selected path is returned.
 */
#include "platform/widgets/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace FileDialogs {

namespace {

// These follow the column order of QFileSystemModel: name, size, type, date modified.
enum Column { Name, Size, Type, Modified };

class ProgramLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only display text coming from a QFileSystemModel source is rewritten; other roles and
        // other sources pass through unchanged.
        if (!files || role != Qt::DisplayRole || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        switch (index.column()) {
        case Size:
            // A folder keeps the source's size text, and only a file's byte count is formatted by
            // the locale.
            return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                        : QVariant(locale.formattedDataSize(files->size(source)));
        case Type:
            // A drive keeps Qt's text; every other folder is a folder.
            if (files->isDir(source) && !files->fileInfo(source).isRoot())
                return FolderType;
            break;
        case Modified:
            // A default-constructed QLocale is the application's default locale, so dates follow
            // QLocale::setDefault rather than the system.
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString Chosen(QFileDialog& dialog)
{
    // A cancelled dialog and an empty selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

void ListInProgramLocale(QFileDialog& dialog)
{
    // The dialog is the proxy's parent, so the proxy is deleted along with the dialog.
    dialog.setProxyModel(new ProgramLocaleColumns(&dialog));
}

QString PickOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    ListInProgramLocale(dialog);
    return Chosen(dialog);
}

QString PickFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    ListInProgramLocale(dialog);
    return Chosen(dialog);
}

} // namespace FileDialogs
