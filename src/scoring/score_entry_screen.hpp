#pragma once
// The main window `scor`, caption "Score Entry": the score entry of the
// current round, and the hub from which every other screen opens.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "scoring/score_entry.hpp"
#include "screens/backup.hpp"
#include "ui/screen.hpp"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;

namespace teecard {

class BackupScreen;
class CompetitionFileScreen;
class CourseEditorScreen;
class RosterScreen;
class SettingsScreen;

class ScoreEntryScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit ScoreEntryScreen(AppContext& ctx);

    // "E&xit": asks "Exit Program?"; Yes ends the program.
    void askexit();
    // Runs at start-up and whenever the user comes back from another screen.
    void activate();
    Screen& screen() { return *m_screen; }
    ScoreEntry& entry() { return m_entry; }

    // The commands of the menus and picture buttons, each with its guard.
    void selectFile();
    void roster();
    void defaultSettings();
    void courseSettings();
    void backupFiles(BackupMode mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(QWidget* canvas);
    void buildMenus();
    QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption,
                      void (ScoreEntryScreen::*command)() = nullptr);
    template <class S, class... Args> S* openScreen(QPointer<S>& slot, Args&&... args);
    QPushButton* pictureButton(QWidget* canvas, const char* name, int left, int tip,
                               const char* themeIcon, const char* picture);

    // Before another screen opens: settles an unsaved card (the model's
    // question); false when the card stays and the screen must not open.
    bool cardSettled();
    void playerClicked();
    void holeEdited(int i, const QString& text);
    void saveClicked();
    void clearClicked();
    void toggleClicked();
    // Puts the model's state into the widgets and moves the focus it asks for.
    void showState();
    void applyFocus();
    void deselectPlayer();

    AppContext& m_ctx;
    ScoreEntry m_entry;
    QPointer<CompetitionFileScreen> m_tfil;
    QPointer<CourseEditorScreen> m_tcrs;
    QPointer<RosterScreen> m_jadd;
    QPointer<SettingsScreen> m_dflt;
    QPointer<BackupScreen> m_bkup;
    BackupMode m_backupMode = BackupMode::Backup;
    Screen* m_screen = nullptr;
    bool m_filling = false;

    QListWidget* m_list = nullptr;
    std::array<QLabel*, 7> m_panels{};
    std::array<QFrame*, 4> m_statFrames{};
    std::array<QLineEdit*, 4> m_stats{};
    std::array<QLineEdit*, 18> m_holes{};
    std::array<QLabel*, 19> m_labels{};
    QLineEdit* m_total = nullptr;
    QLabel* m_netDisplay = nullptr;
    QPushButton* m_toggle = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace teecard
