/*
 * Makes a uniquely named folder under the system's temporary folder when constructed and removes
 * it, with its contents, on destruction; copying is deleted so each folder has one owner.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        // Process id, a shared counter and a random number keep names apart across parallel test
        // processes and within one process.
        m_path =
            std::filesystem::temp_directory_path() / ("teecard-test-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(counter++) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
