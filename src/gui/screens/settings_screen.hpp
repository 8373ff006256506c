#pragma once
// The settings screen `dflt`, caption "Program and Competition Settings":
// four tabs over the settings record. Every way of closing it saves.

#include <array>

#include "core/models/settings_form.hpp"
#include "gui/widgets/screen_window.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace teecard {

class SettingsScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit SettingsScreen(AppContext& ctx, QWidget* parent = nullptr);

    // What the controls hold, as the form the core stores.
    SettingsForm gather() const;
    // "Sa&ve": stores the controls into the settings record and writes it.
    void save();

protected:
    void opening() override;
    bool mayClose() override;
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showForm(const SettingsForm& f);
    void randomClicked();
    void focusFirstBoxOfTab();

    QTabWidget* m_tabs = nullptr;
    QCheckBox* m_calc = nullptr;      // chk4
    QCheckBox* m_canadian = nullptr;  // chk5
    QCheckBox* m_stats = nullptr;     // chk1
    QCheckBox* m_tips = nullptr;      // Chk3
    QLineEdit* m_title = nullptr;
    std::array<QLineEdit*, 6> m_allowances{};  // Text4(0..5)
    QLineEdit* m_multiplier = nullptr;         // text3
    std::array<QLineEdit*, 6> m_holes{};       // Text2(0..5)
    QLineEdit* m_wager = nullptr;              // Text1
    QRadioButton* m_average = nullptr;         // Option1
    QRadioButton* m_carry = nullptr;           // Option2
    QGroupBox* m_allowFrame = nullptr;
    // Areas where moving the mouse shows their tip (or clears the line).
    QHash<QWidget*, int> m_areaTips;
};

}  // namespace teecard
