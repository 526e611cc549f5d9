// Shared set-up of the table tests: a data folder of their own under the temporary folder,
// into which a test writes table resources (the settings file is copied into it, so the
// secure preferences keep their keys), a fresh table manager and an empty preference store.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        m_Root = std::filesystem::temp_directory_path() /
                 ("table_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(m_Root / "Table");
        std::filesystem::create_directories(m_Root / "Config");
        if (auto settings = engine::Resources::Resolve("Config/settings.json")) {
            std::filesystem::copy_file(*settings, m_Root / "Config" / "settings.json");
        }
        engine::Resources::SetRoot(m_Root);
        engine::Settings::Reset();
        SecurityPlayerPrefs::ResetStatics();
        TableDataManager::ResetStatics();
        SecurityPlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        TableDataManager::ResetStatics();
        SecurityPlayerPrefs::DeleteAll();
        engine::Resources::SetRoot({});
        engine::Settings::Reset();
        SecurityPlayerPrefs::ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    // Writes data/Table/<name>.txt of this test's folder, byte for byte.
    void WriteTable(const std::string& name, const std::string& text) {
        std::ofstream out(m_Root / "Table" / (name + ".txt"), std::ios::binary | std::ios::trunc);
        out << text;
    }

    static TableDataManager& Tables() { return *TableDataManager::Instance(); }

    std::filesystem::path m_Root;
};
