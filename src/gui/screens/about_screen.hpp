#pragma once
// The About box `about`, caption "About": the emblem, the program's name and
// version in a picture box with a grey shadow, and a link to the help
// document's start page.

#include "gui/widgets/screen_window.hpp"

class QLabel;

namespace teecard {

class AboutScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit AboutScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The link: opens the help document's start page under the hourglass;
    // a help file that cannot be opened leaves the box as it was, silently.
    void openLink();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_picture = nullptr;  // Picture1
    QLabel* m_link = nullptr;      // Label1
};

}  // namespace teecard
