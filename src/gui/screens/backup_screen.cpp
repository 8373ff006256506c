/*
 * Finds removable volumes mounted for the user and offers them as drives A: and B:, beside a typed
 * folder, to a Backup model that copies in the mode given. The option buttons route through
 * choose, which tells the model, checks the matching button and shows the path hint when the model
 * asks for it. "&Continue" first rereads the volumes through m_volumes, then passes the typed path
 * to Backup::cont and shows its failures; only the NoCompetition outcome closes the screen.
 */
#include "gui/screens/backup_screen.hpp"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <algorithm>

#include "core/models/dialogs.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {
constexpr int kBackupHelp = 130;

constexpr int kWidth = 408;
constexpr int kHeight = 136;

}  // namespace

std::vector<std::filesystem::path> removableVolumes() {
    // With USER unset or empty, the home folder's name stands in as the user name.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QDir::home().dirName();
    // The trailing slash means only volumes below the user's folder match, not a mount at
    // /media/<user> itself.
    const QStringList places{QStringLiteral("/media/%1/").arg(user),
                             QStringLiteral("/run/media/%1/").arg(user)};
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = v.rootPath();
        if (std::any_of(places.begin(), places.end(), [&](const QString& p) { return root.startsWith(p); }))
            roots << root;
    }
    // Sorting by root path fixes which volume becomes A: and which B:; e.g. /media/u/B,
    // /media/u/C, /run/media/u/A in that order.
    roots.sort();
    std::vector<std::filesystem::path> out;
    for (const QString& r : roots) out.emplace_back(ss(r));
    return out;
}

BackupScreen::BackupScreen(AppContext& ctx, BackupMode mode, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("bkup"), {}, parent), m_backup(ctx.ws, ctx.dialogs, mode) {
    // The caption comes from the model, so it follows the mode passed in.
    setWindowTitle(qs(m_backup.caption()));
    buildControls();
    setDesign(kWidth, kHeight, kBackupHelp);
    choose(Backup::Choice::DriveA);
}

void BackupScreen::buildControls() {
    Screen& s = *m_screen;
    auto* frame = inDesignFont(s.put(new QGroupBox(this), QStringLiteral("Frame1"), {8, 8, 160, 120}));
    const char* captions[3] = {" A: Drive", " B: Drive", " Other"};
    const Backup::Choice choices[3] = {Backup::Choice::DriveA, Backup::Choice::DriveB, Backup::Choice::Other};
    // choose indexes m_options by the choice's integer value, so these arrays must list DriveA,
    // DriveB, Other in the enum's order.
    for (int k = 0; k < 3; ++k) {
        m_options[k] = inDesignFont(s.put(new QRadioButton(QString::fromLatin1(captions[k]), frame),
                                          QStringLiteral("Option%1").arg(k + 1), {14, 14 + k * 34, 136, 26}));
        connect(m_options[k], &QRadioButton::toggled, this, [this, c = choices[k]](bool on) {
            // When choose checks a button from code, this fires once more; the repeat call finds
            // the button already checked, so the signal does not recur.
            if (on) choose(c);
        });
        s.setHelpTopic(m_options[k], kBackupHelp);
    }
    s.setHelpTopic(frame, kBackupHelp);

    m_path = inDesignFont(s.put(new QLineEdit(this), QStringLiteral("Text1"), {180, 84, 220, 26}));
    installKeyFilter(m_path, KeyFilterMode::Capitals, m_ctx.dialogs);
    s.setHelpTopic(m_path, kBackupHelp);
    m_hint =
        inDesignFont(s.put(new QLabel(qs(pathHint()), this), QStringLiteral("Label1"), {180, 110, 220, 20}));
    m_hint->setFont(designFont(false));

    auto* go = inDesignFont(s.put(new QPushButton(QStringLiteral("&Continue"), this),
                                  QStringLiteral("Command1"), {180, 16, 104, 32}));
    connect(go, &QPushButton::clicked, this, &BackupScreen::continueClicked);
    auto* exit = inDesignFont(s.put(new QPushButton(QStringLiteral("E&xit"), this),
                                    QStringLiteral("Command2"), {296, 16, 104, 32}));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget* w : {static_cast<QWidget*>(go), static_cast<QWidget*>(exit)})
        s.setHelpTopic(w, kBackupHelp);

    setTabOrder(m_options[0], m_options[1]);
    setTabOrder(m_options[1], m_options[2]);
    setTabOrder(m_options[2], m_path);
    setTabOrder(m_path, go);
    setTabOrder(go, exit);
}

void BackupScreen::setVolumeSource(std::function<std::vector<std::filesystem::path>()> source) {
    m_volumes = std::move(source);
    refreshDrives();
}

void BackupScreen::refreshDrives() {
    // With no source set, the model gets no volumes.
    m_backup.setRemovableVolumes(m_volumes ? m_volumes() : std::vector<std::filesystem::path>{});
    // Say which volume stands behind each drive.
    const auto& v = m_backup.removableVolumes();
    // Only A: and B: get tooltips: the first volume is A:, the second B:; with one volume, B:
    // reads "No removable volume".
    for (int k = 0; k < 2; ++k)
        m_options[k]->setToolTip(std::size_t(k) < v.size() ? qs(v[std::size_t(k)].string())
                                                           : QStringLiteral("No removable volume"));
}

void BackupScreen::choose(Backup::Choice c) {
    m_backup.choose(c);
    m_options[static_cast<int>(c)]->setChecked(true);
    m_hint->setVisible(m_backup.hintVisible());
    // "Other" moves focus to the path box, ready for typing.
    if (c == Backup::Choice::Other) m_path->setFocus(Qt::OtherFocusReason);
}

void BackupScreen::continueClicked() {
    // Rereading here makes A: and B: match the volumes plugged in now, not when the screen opened.
    refreshDrives();
    m_backup.path = ss(m_path->text());
    Done<Backup::Outcome> done = m_backup.cont();
    m_ctx.dialogs.failure(done.failures, kBackupMessageTitle);
    if (done.result == Backup::Outcome::NoCompetition) close();
}

void BackupScreen::opening() {
    // " A: Drive" chosen, the hint hidden.
    refreshDrives();
    choose(Backup::Choice::DriveA);
}

}  // namespace teecard
