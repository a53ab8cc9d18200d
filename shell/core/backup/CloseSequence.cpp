#include "shell/core/backup/CloseSequence.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "platform/core/ProfileKeys.h"

#include <QFileInfo>

namespace CloseSequence {

using namespace ProfileKeys;

static int dateKey(const QDate& d)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

bool DailyCopyDue(const IProfile& profile, const QDate& today)
{
    // The day of the month alone would skip the copy on the same day of a later month.
    return dateKey(today) != profile.GetInt(ProfileSection::vdset, AutoBackDate, 0);
}

ViewProfileValues ReadViewProfileValues(const IProfile& p)
{
    ViewProfileValues v;
    const QString& s = ProfileSection::vdset;
    v.classShow = qBound(0, p.GetInt(s, ClassShow, v.classShow), 3);
    v.mouseMode = p.GetInt(s, MouseMode, v.mouseMode);
    if (v.mouseMode < 0 || v.mouseMode > 2)
        v.mouseMode = 1;
    v.tColor = p.GetInt(s, TColor, v.tColor);
    v.whiteBack = p.GetInt(s, WhiteBack, v.whiteBack);
    v.titleR = p.GetInt(s, TitleR, v.titleR);
    v.titleG = p.GetInt(s, TitleG, v.titleG);
    v.titleB = p.GetInt(s, TitleB, v.titleB);
    v.fondName = p.GetString(s, FondName, v.fondName);
    v.fondSize = p.GetInt(s, FondSize, v.fondSize);
    v.fondBord = p.GetInt(s, FondBord, v.fondBord);
    v.maxAuto = p.GetInt(s, MaxAuto, v.maxAuto);
    const QString& f = ProfileSection::PFont;
    v.titleSize = p.GetInt(f, TitleSize, v.titleSize);
    v.titleFont = p.GetString(f, TitleFont, v.titleFont);
    v.gTitleSize = p.GetInt(f, GTitleSize, v.gTitleSize);
    v.gTitleFont = p.GetString(f, GTitleFont, v.gTitleFont);
    v.fontSize = p.GetInt(f, FontSize, v.fontSize);
    v.fontName = p.GetString(f, FontName, v.fontName);
    return v;
}

void WriteProfileValues(IProfile& p, bool autoBackup, int preTermMode, const ViewProfileValues& v)
{
    const QString& s = ProfileSection::vdset;
    p.WriteInt(s, AutoBackup, autoBackup ? 1 : 0);
    p.WriteInt(s, ClassShow, v.classShow);
    p.WriteInt(s, MouseMode, v.mouseMode);
    p.WriteInt(s, TColor, v.tColor);
    p.WriteInt(s, WhiteBack, v.whiteBack);
    p.WriteInt(s, TitleR, v.titleR);
    p.WriteInt(s, TitleG, v.titleG);
    p.WriteInt(s, TitleB, v.titleB);
    p.WriteString(s, FondName, v.fondName);
    p.WriteInt(s, FondSize, v.fondSize);
    p.WriteInt(s, FondBord, v.fondBord);
    p.WriteInt(s, MaxAuto, v.maxAuto);
    p.WriteInt(s, SchoolOpen, preTermMode);
    const QString& f = ProfileSection::PFont;
    p.WriteInt(f, TitleSize, v.titleSize);
    p.WriteString(f, TitleFont, v.titleFont);
    p.WriteInt(f, GTitleSize, v.gTitleSize);
    p.WriteString(f, GTitleFont, v.gTitleFont);
    p.WriteInt(f, FontSize, v.fontSize);
    p.WriteString(f, FontName, v.fontName);
}

Outcome Run(CDatabase& db, IShellView& view, const std::function<void()>& saveTreeNames,
            IProfile& profile, IPrompts& prompts, const Inputs& in)
{
    if (saveTreeNames)
        saveTreeNames();
    const bool changed = view.ChangedInRun();
    view.CloseDataSources();
    if (db.IsOpen())
        db.Close();

    const QString database = DatabaseFiles::PathIn(in.folder, FileNames::Database);
    const QString snapshot = DatabaseFiles::PathIn(in.folder, FileNames::StartSnapshot);
    Outcome outcome = Outcome::Unchanged;
    if (changed) {
        if (!prompts.YesNo(ShellTexts::KeepRunChanges, ShellTexts::HintCaption, IPrompts::Icon::Question)) {
            if (!FileOps::ReplaceFile(snapshot, database))
                prompts.Message(ShellTexts::RollbackFailed, ShellTexts::HintCaption, IPrompts::Icon::Warning);
            return Outcome::RolledBack;
        }
        if (!FileOps::ReplaceFile(database, snapshot))
            prompts.Message(ShellTexts::SnapshotRefreshFailed, ShellTexts::HintCaption, IPrompts::Icon::Warning);
        if (profile.GetInt(ProfileSection::vdset, WantComp, 0) == 0)
            profile.WriteInt(ProfileSection::vdset, WantComp, 1);
        outcome = Outcome::Kept;
    } else if (in.autoBackup && DailyCopyDue(profile, in.today)) {
        if (FileOps::ReplaceFile(database, DatabaseFiles::PathIn(in.folder, FileNames::DailyCopy))) {
            profile.WriteInt(ProfileSection::vdset, AutoBackDay, in.today.isValid() ? in.today.day() : 0);
            profile.WriteInt(ProfileSection::vdset, AutoBackDate, dateKey(in.today));
        }
    }
    WriteProfileValues(profile, in.autoBackup, in.preTermMode, in.values);
    return outcome;
}

} // namespace CloseSequence
