/*
 * Lets the user choose drive A, drive B or a typed path and hands the choice to the Backup model,
 * which was built with the given mode, supplies the caption and does the work in cont(). The
 * window is a thin view: choose() tells the model, checks the matching option and shows the hint
 * as the model asks. refreshDrives() feeds the model the volumes from the source given to
 * setVolumeSource() and names the volume behind each drive in the tooltips. Each real opening
 * resets the choice to drive A, and Continue re-reads the volumes, passes the path and closes only
 * when the model reports no competition.
 */
#include "screens/backup_screen.hpp"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <algorithm>

#include "ui/box_filter.hpp"
#include "ui/dialogs.hpp"
#include "ui/emblem.hpp"
#include "ui/fonts.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
constexpr int kBackupHelp = 130;

constexpr int tw(int px) { return px * kTwipsPerPixel; }
constexpr int kWidth = 408;
constexpr int kHeight = 136;

// Gives a control its object name and the common 8.25-point sans font, returning it so the call
// can wrap place().
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    w->setFont(sansFont(8.25));
    return w;
}
}  // namespace

// Collects mounted, ready volumes whose root lies under /media/<user>/ or /run/media/<user>/, the
// user being $USER or, when that is empty, the home directory's name. Sorting the roots keeps
// their order, and so which comes first, the same between calls.
std::vector<std::filesystem::path> removableVolumes() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QDir::home().dirName();
    const QStringList places{QStringLiteral("/media/%1/").arg(user), QStringLiteral("/run/media/%1/").arg(user)};
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = v.rootPath();
        if (std::any_of(places.begin(), places.end(), [&](const QString& p) { return root.startsWith(p); }))
            roots << root;
    }
    roots.sort();
    std::vector<std::filesystem::path> out;
    for (const QString& r : roots) out.emplace_back(ss(r));
    return out;
}

BackupScreen::BackupScreen(AppContext& ctx, BackupMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_backup(ctx.ws, ctx.dialogs, mode) {
    setObjectName(QStringLiteral("bkup"));
    setWindowTitle(qs(m_backup.caption()));
    setWindowIcon(emblemIcon());
    m_screen = new Screen(ctx, this, this, QStringLiteral("bkup"));
    buildControls();
    m_screen->setBackgroundHelp(kBackupHelp);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
    // Choosing last checks the first option and sets the hint to match.
    choose(Backup::Choice::DriveA);
}

void BackupScreen::buildControls() {
    Screen& s = *m_screen;
    // The frame runs from 8 to 128 pixels down, inside the 136-pixel design height.
    auto* frame = named(s.place(new QGroupBox(this), tw(8), tw(8), tw(160), tw(120)), QStringLiteral("Frame1"));
    const char* captions[3] = {" A: Drive", " B: Drive", " Other"};
    const Backup::Choice choices[3] = {Backup::Choice::DriveA, Backup::Choice::DriveB, Backup::Choice::Other};
    for (int k = 0; k < 3; ++k) {
        // The options sit 34 pixels apart inside the frame, with tops at 14, 48 and 82.
        m_options[k] = named(s.place(new QRadioButton(QString::fromLatin1(captions[k]), frame), tw(14),
                                     tw(14 + k * 34), tw(136), tw(26)),
                             QStringLiteral("Option%1").arg(k + 1));
        // Only the option being checked acts, since the one being unchecked emits toggled with
        // false. choose() checks it again, but an already checked option emits nothing, so this
        // does not loop.
        connect(m_options[k], &QRadioButton::toggled, this, [this, c = choices[k]](bool on) {
            if (on) choose(c);
        });
        s.setHelpTopic(m_options[k], kBackupHelp);
    }
    s.setHelpTopic(frame, kBackupHelp);

    m_path = named(s.place(new QLineEdit(this), tw(180), tw(84), tw(220), tw(26)), QStringLiteral("Text1"));
    installKeyFilter(m_path, KeyFilterMode::Capitals, m_ctx.dialogs);
    s.setHelpTopic(m_path, kBackupHelp);
    m_hint = named(s.place(new QLabel(qs(pathHint()), this), tw(180), tw(110), tw(220), tw(20)),
                   QStringLiteral("Label1"));
    // Replaces the font named() just set.
    m_hint->setFont(sansFont(8.25, false));

    auto* go = named(s.place(new QPushButton(QStringLiteral("&Continue"), this), tw(180), tw(16), tw(104), tw(32)),
                     QStringLiteral("Command1"));
    connect(go, &QPushButton::clicked, this, &BackupScreen::continueClicked);
    auto* exit = named(s.place(new QPushButton(QStringLiteral("E&xit"), this), tw(296), tw(16), tw(104), tw(32)),
                       QStringLiteral("Command2"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget* w : {static_cast<QWidget*>(go), static_cast<QWidget*>(exit)}) s.setHelpTopic(w, kBackupHelp);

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
    // With no volume source set, the model gets an empty list and both tooltips read "No removable
    // volume". Tooltip k shows volume k, so the first volume labels drive A and the second drive
    // B.
    m_backup.setRemovableVolumes(m_volumes ? m_volumes() : std::vector<std::filesystem::path>{});
    // Say which volume stands behind each drive.
    const auto& v = m_backup.removableVolumes();
    for (int k = 0; k < 2; ++k)
        m_options[k]->setToolTip(std::size_t(k) < v.size() ? qs(v[std::size_t(k)].string())
                                                             : QStringLiteral("No removable volume"));
}

void BackupScreen::choose(Backup::Choice c) {
    m_backup.choose(c);
    // The option is indexed by the choice's value, so Choice must number DriveA, DriveB and Other
    // 0, 1 and 2, the order of the captions and of m_options.
    m_options[static_cast<int>(c)]->setChecked(true);
    m_hint->setVisible(m_backup.hintVisible());
    if (c == Backup::Choice::Other) m_path->setFocus(Qt::OtherFocusReason);
}

void BackupScreen::continueClicked() {
    // Volumes are read again here, so one mounted after the screen opened reaches cont().
    refreshDrives();
    m_backup.path = ss(m_path->text());
    // Any other outcome keeps the screen open.
    if (m_backup.cont() == Backup::Outcome::NoCompetition) close();
}

void BackupScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show, such as a restore from the task bar, keeps the user's current choice.
    if (event->spontaneous()) return;
    // Opening: centred, " A: Drive" chosen, the hint hidden.
    refreshDrives();
    choose(Backup::Choice::DriveA);
    m_screen->centerform();
}

void BackupScreen::keyPressEvent(QKeyEvent* event) {
    // Escape closes the screen as Exit does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace teecard
