#pragma once
// The clear/update screen `clrs`: closes a round into the handicap history
// and the season, clears the current scores or the season.

#include "core/models/clear_update.hpp"
#include "gui/widgets/screen_window.hpp"

class QCheckBox;

namespace teecard {

class ClearUpdateScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit ClearUpdateScreen(AppContext& ctx, QWidget* parent = nullptr);

    ClearUpdate& model() { return m_model; }

protected:
    void opening() override;

private:
    void buildControls();
    void showBoxes();
    void continueClicked();

    ClearUpdate m_model;
    QCheckBox* m_update = nullptr;  // chk2
    QCheckBox* m_clear = nullptr;   // Chk1
    QCheckBox* m_season = nullptr;  // chk3
};

}  // namespace teecard
