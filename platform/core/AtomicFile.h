#pragma once

#include <QByteArray>
#include <QString>

// A whole file written under a temporary name beside its target and renamed over the target
// only when every write and the sync succeeded and the file holds exactly what was written.
// Until then the target is untouched; a temporary file that is not committed is removed.
// Writes and syncs go through FileLayer.
class AtomicFile {
public:
    // The temporary files start with this; a run broken off may leave them behind.
    static const QString TempPrefix;

    // Whether the target may be one of the program folder's own files (ProtectedFiles): only
    // the copies of the database that the program makes itself replace those.
    enum class Reach { UserFiles, ProgramFiles };

    explicit AtomicFile(const QString& target, Reach reach = Reach::UserFiles);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; leftovers of broken-off writes in that folder go first. A user
    // file that would replace a protected file is refused here, with the reason as error().
    bool Open();
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Syncs, compares the size, renames over the target and syncs the folder.
    bool Commit() { return Commit(m_handed); }
    // The same for a temporary file that another writer filled; it must hold size bytes.
    bool Commit(qint64 size);
    // Gives up: the temporary file is removed and the target stays as it is.
    void Cancel();

    QString tempPath() const { return m_temp; }
    // The file that is replaced: the target, or the file a link as target points to.
    QString finalPath() const { return m_final; }
    QString error() const { return m_error; }

    // Removes the leftover temporary files in folder (those of a database copy included), but
    // none that this process is writing. The count removed.
    static int RemoveLeftovers(const QString& folder);

private:
    bool fail(const QString& why);
    void discard();

    QString m_target;
    Reach m_reach;
    QString m_final;
    QString m_temp;
    QString m_error;
    int m_fd = -1;
    qint64 m_handed = 0; // the bytes given to Write, which the file must hold
    bool m_failed = false;
    bool m_committed = false;
};
