#pragma once
// The rules browser `rules`, caption "Golf Rules and Penalties": one
// category of the rules and their penalties at a time, stepped with arrows.

#include "gui/widgets/screen_window.hpp"

class QLabel;
class QListWidget;

namespace teecard {

class SpinArrows;

class RulesScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit RulesScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The category shown, 1 to kRulesCategories.
    int category() const { return m_category; }
    // Shows category k from its first line.
    void showCategory(int k);

protected:
    void showEvent(QShowEvent* event) override;
    void opening() override;

private:
    void buildControls();
    void keepLinesWhole();

    int m_category = 1;
    QLabel* m_pan1 = nullptr;
    SpinArrows* m_arrows = nullptr;
    QListWidget* m_list = nullptr;
};

}  // namespace teecard
