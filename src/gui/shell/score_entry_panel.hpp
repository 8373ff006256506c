#pragma once
// The score entry of the current round: the inner area of the main window,
// with the player list, the card's boxes and the commands that save it.
// The rules live in ScoreEntry; this panel mirrors its state.

#include <QWidget>
#include <array>

#include "core/models/score_entry.hpp"
#include "gui/widgets/screen.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;

namespace teecard {

class ScoreEntryPanel : public QWidget {
    Q_OBJECT
public:
    // `window` is the main window the panel fills; the panel's Screen
    // places its controls and those the window adds.
    ScoreEntryPanel(AppContext& ctx, QWidget* window);

    // Builds the panel's controls, after any the window put first.
    void buildControls();
    Screen& screen() { return *m_screen; }
    ScoreEntry& entry() { return m_entry; }

    // Runs at start-up and whenever the user comes back from another screen.
    void activate();
    // Before another screen opens: settles an unsaved card (the model's
    // question); false when the card stays and the screen must not open.
    bool cardSettled();

private:
    void playerClicked();
    void holeEdited(int i, const QString& text);
    void saveClicked();
    void clearClicked();
    void toggleClicked();
    // Puts the model's state into the widgets and moves the focus it asks for.
    void showState();
    void applyFocus();
    void deselectPlayer();
    // Selects the list entry of the player whose card is shown.
    void reselectPlayer();

    AppContext& m_ctx;
    ScoreEntry m_entry;
    Screen* m_screen;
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
    QLabel* m_firstSteps = nullptr;  // over the empty list
    QLabel* m_status = nullptr;
};

}  // namespace teecard
