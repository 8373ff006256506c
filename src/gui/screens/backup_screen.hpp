#pragma once
// The backup screen `bkup`: "Backup Files" or "Restore Files", copying the
// course file, the settings file and the current competition file to or
// from a removable volume or a typed folder.

#include <filesystem>
#include <functional>
#include <vector>

#include "core/models/backup.hpp"
#include "gui/widgets/screen_window.hpp"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace teecard {

// The removable volumes mounted for the user (under /media/$USER or
// /run/media/$USER), in the order of their folders.
std::vector<std::filesystem::path> removableVolumes();

class BackupScreen : public ScreenWindow {
    Q_OBJECT
public:
    BackupScreen(AppContext& ctx, BackupMode mode, QWidget* parent = nullptr);

    Backup& model() { return m_backup; }
    // Where the drives come from; looked at again on every "&Continue".
    void setVolumeSource(std::function<std::vector<std::filesystem::path>()> source);

protected:
    void opening() override;

private:
    void buildControls();
    void choose(Backup::Choice c);
    void continueClicked();
    void refreshDrives();

    Backup m_backup;
    std::function<std::vector<std::filesystem::path>()> m_volumes = removableVolumes;

    QRadioButton* m_options[3] = {};  // Option1 A:, Option2 B:, Option3 Other
    QLineEdit* m_path = nullptr;      // Text1
    QLabel* m_hint = nullptr;         // Label1
};

}  // namespace teecard
