// The stage-data store (static). Reads the packaged stage, world, mystery and tree files,
// writes them for the level editor, and keeps records as JSON in the secure preferences.
//
// Stage files go through the stage contraction, a reversible text substitution that
// shortens the pretty JSON: enumeration names become position tokens ("39P"), long member
// names short keys ("listinfo" -> "i"), true/false "t"/"f", tab runs and line breaks marks,
// and a hole's layer entry "!". World, mystery and tree files are plain JSON.
//
// Stage folders: the game reads stage files from the stage folder (the setting
// "storage.stage_read_folder") and the level editor writes them into its folder (the setting
// "storage.stage_write_folder"); both default to the packaged stage folder (Data/Stage under
// the data root), so a stage the editor saves is the stage the game plays next. Readers take
// a data-set number and ignore it; writers put set 0 (the game's stages) straight into the
// folder and another set under its letter ('A' + set). Written files are UTF-8 with a
// byte-order mark, pretty JSON with tabs and CR LF.
//
// Bad data never crashes a caller:
// - a missing or unreadable stage file, or one whose cell arrays are not 81 long, whose
//   flag arrays are not 9 long, whose appearColor is not 6 long, or which breaks a shape
//   rule of StageCheck (drop directions, focus cells), gives no record and an error naming
//   the stage (the caller must not start it);
// - LoadStage also refuses a stage that breaks a play rule of StageCheck (colours, moves,
//   stars, goals), with an error naming the stage and the rule;
// - a missing or malformed mystery or tree file gives a table of zeros (totals 0) and an
//   error, so later draws can fall back to a safe default;
// - a missing or malformed world file gives an empty world and an error.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "storage/JFileMgr.h"
#include "storage/MysteryData.h"
#include "storage/S_TreeData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/Stage.h"
#include "storage/StageCheck.h"
#include "storage/WorldData.h"

class DataManager {
public:
    // The folder of secured stage files (below JFileMgr's root).
    static inline const std::string Path_StageSecurity = "Assets/Data/StageSecurity/";
    // Line end of the pretty JSON kept in the preferences (the device's line end).
    static inline const std::string DeviceLineEnd = "\n";

    // --- Secured-stage seams ------------------------------------------------------------
    // The secured-stage layer plugs in here (SecurityStageData::Install); none installed
    // means every record is used as read and nothing can be saved secured.
    // SecuredStageLoad is called by LoadStage on every record it has read (stage number,
    // record): it checks the token and, when it matches, puts items, colors and panels back
    // into cell order; false refuses the record (LoadStage then gives none).
    // SecureStage is called by SaveStage with _isSec on a copy of the caller's record: it
    // sets _SRKey, the token and the three permutations; false means it could not, and
    // nothing is written.
    using SecuredStageHook = std::function<bool(int stage, Stage& record)>;
    static inline SecuredStageHook SecuredStageLoad;
    static inline SecuredStageHook SecureStage;

    // --- Stage data ---------------------------------------------------------------------
    // The stage file stage + ".txt" of the stage folder, un-contracted, parsed, checked and
    // (when secured) restored. None, with an error naming the stage, when it is missing, bad
    // or refused by the secured-stage check.
    static std::optional<Stage> LoadStage(int stage, int set);
    // Writes csd as a stage file: secured (a secured copy; csd is left as it was) under
    // Path_StageSecurity, otherwise under the set's folder. Missing folders are created.
    static bool SaveStage(int stage, const Stage& csd, int set, bool _isSec);
    // Writes a copy of csd with _SRKey -1 and the four secured-stage strings empty.
    static bool SaveStageNotSec(int stage, const Stage& csd, int set);

    static WorldData LoadWorld(int set);
    static MysteryData LoadMysteryData(int set);
    static S_TreeData LoadSTreeData(int set);
    static bool SaveGame(const WorldData& cgd, int set);
    static bool SaveMysteryData(const MysteryData& info, int set);
    static bool SaveSTreeData(const S_TreeData& info, int set);
    // Reads the world file, sets the stage's entry to type and writes it with set 0.
    static bool SaveGame_Mission(int stage, MissionType type);

    // The folder the game reads stage files from (setting "storage.stage_read_folder", else
    // the packaged Data/Stage under the data root).
    static std::filesystem::path StageReadFolder();
    // The folder the level editor writes stage files into (setting
    // "storage.stage_write_folder", else the packaged Data/Stage under the data root).
    static std::filesystem::path StageWriteFolder();
    // The writer's folder of a data set, ending in "/" (set 0: StageWriteFolder itself,
    // another set its letter's subfolder), and the path of a stage file in it ("12.txt").
    static std::string SetFolder(int set);
    static std::string StageFilePath(int stage, int set);
    static std::string SecuredStageFilePath(int stage);

    // --- Stage contraction --------------------------------------------------------------
    // Contraction takes the pretty JSON of a record. Its marks (> < ^ * and the hole's "!")
    // must not stand in the content, so it first writes every one of those characters as a
    // JSON escape (\u003E, ...); they can only stand inside strings (addData, the secured
    // strings), which therefore read back unchanged.
    static std::string Contraction(std::string data);
    static std::string UnContraction(std::string data);
    // Position tokens of all ten lettered enumerations, in their order.
    static std::string EnumToInt(std::string data);
    static std::string IntToEnum(std::string data);
    // The key table: long member names to short keys and back.
    static std::string StringToKey(std::string data);
    static std::string KeyToString(std::string data);

    // One enumeration's position tokens: every value, in numeric order, as its 0-based
    // position followed by key, in quotes. isExpansion searches the escaped name (\"Name\")
    // as it stands inside the JSON text of addData.
    template <engine::NamedEnum T>
    static std::string EnumToInt(std::string data, std::string_view key, bool isExpansion) {
        for (const auto& [name, token] : TokenTable<T>(key, isExpansion)) ReplaceAll(data, name, token);
        return data;
    }
    template <engine::NamedEnum T>
    static std::string IntToEnum(std::string data, std::string_view key, bool isExpansion) {
        for (const auto& [name, token] : TokenTable<T>(key, isExpansion)) ReplaceAll(data, token, name);
        return data;
    }
    // One enumeration's (search form of the name, token) pairs in position order.
    template <engine::NamedEnum T>
    static std::vector<std::pair<std::string, std::string>> TokenTable(std::string_view key, bool isExpansion) {
        const auto values = engine::EnumEntriesByValue<T>();
        std::vector<std::pair<std::string, std::string>> table;
        table.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            table.emplace_back(Enclose(isExpansion ? "\\\"" : "\"", values[i].name),
                               Enclose("\"", std::to_string(i).append(key)));
        }
        return table;
    }

    // The contraction's marks in JSON text as \u escapes.
    static std::string EscapeReserved(std::string data);
    // Replaces every occurrence of from by to, left to right.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
    // quote + body + quote (the search forms and tokens of the contraction).
    static std::string Enclose(std::string_view quote, std::string_view body) {
        std::string out;
        out.reserve(body.size() + 2 * quote.size());
        out.append(quote).append(body).append(quote);
        return out;
    }

    // --- Records as JSON ----------------------------------------------------------------
    // The packaged resource at path (a Stage un-contracted first); none when missing or bad.
    template <class T>
    static std::optional<T> LoadFromResource(const std::string& path) {
        return FromTextOf<T>(engine::Resources::LoadText(path), path);
    }

    // The same from a file (JFileMgr).
    template <class T>
    static std::optional<T> LoadFromFile(const std::string& path) {
        return FromTextOf<T>(JFileMgr::File_Read_String(path), path);
    }

    // Pretty JSON of obj (a Stage contracted), written as the whole file.
    template <class T>
    static bool SaveToFile(const std::string& path, const T& obj) {
        return WriteFile(path, ToText(obj, engine::json::Layout::Pretty, "\r\n"));
    }

    // Pretty JSON of obj, never contracted.
    template <class T>
    static bool OriginalSaveToFile(const std::string& path, const T& obj) {
        return WriteFile(path, engine::json::ToJson(obj, engine::json::Layout::Pretty, "\r\n"));
    }

    // The secure preference key (a Stage un-contracted first); none when missing, and none
    // with the error "error Load Data!!!!!!!!!!!!!!" + key + reason when it does not read.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key) {
        std::string text = SecurityPlayerPrefs::GetString(key, "-1");
        if (text == "-1") return std::nullopt;
        std::string error;
        auto record = FromText<T>(std::move(text), &error);
        if (!record) engine::Log::Error("error Load Data!!!!!!!!!!!!!!" + key + error);
        return record;
    }

    // Pretty JSON of obj as the secure preference key. A Stage is also logged and
    // contracted, and key + "IsSave" is set true first. The store is not saved to disk.
    template <class T>
    static void SaveToPlayerPrefs(const std::string& key, const T& obj) {
        if constexpr (std::is_same_v<T, Stage>) {
            SecurityPlayerPrefs::SetBool(key + "IsSave", true);
            const std::string json = engine::json::ToJson(obj, engine::json::Layout::Pretty, DeviceLineEnd);
            engine::Log::Info(json);
            SecurityPlayerPrefs::SetString(key, Contraction(json));
        } else {
            SecurityPlayerPrefs::SetString(key, engine::json::ToJson(obj, engine::json::Layout::Pretty, DeviceLineEnd));
        }
    }

    // Compact JSON (the whole-save JSON).
    template <class T>
    static std::string Serialize(const T& obj) {
        return engine::json::ToJson(obj, engine::json::Layout::Compact);
    }

    // JSON to a record (no contraction); none with the reason in *error when it does not read.
    template <class T>
    static std::optional<T> Deserialize(const std::string& data, std::string* error = nullptr) {
        return engine::json::Parse<T>(data, error);
    }

private:
    // The record of stage file path's text, logged when it cannot be read. A text read
    // before in this process gives the record read then: a sweep plays each stage many times.
    static std::optional<Stage> ParsedStage(const std::string& number, const std::string& path, std::string text);

    // Text of a record to T: a Stage is un-contracted and checked.
    template <class T>
    static std::optional<T> FromText(std::string text, std::string* error) {
        if constexpr (std::is_same_v<T, Stage>) {
            auto stage = engine::json::Parse<Stage>(UnContraction(std::move(text)), error);
            if (!stage) return stage;
            if (const auto fault = StageCheck::Check(*stage, StageCheck::Scope::Shape); !fault.Ok()) {
                if (error) *error = fault.Text();
                return std::nullopt;
            }
            return stage;
        } else {
            return engine::json::Parse<T>(text, error);
        }
    }

    // The record in a text read from path (none when there was no text); a bad one is logged.
    template <class T>
    static std::optional<T> FromTextOf(std::optional<std::string> text, const std::string& path) {
        if (!text) return std::nullopt;
        std::string error;
        auto record = FromText<T>(std::move(*text), &error);
        if (!record) engine::Log::Error("DataManager: " + path + " cannot be read: " + error);
        return record;
    }

    template <class T>
    static std::string ToText(const T& obj, engine::json::Layout layout, std::string_view lineEnd) {
        std::string json = engine::json::ToJson(obj, layout, lineEnd);
        if constexpr (std::is_same_v<T, Stage>) json = Contraction(std::move(json));
        return json;
    }

    // Writes the file, creating its folder when missing.
    static bool WriteFile(const std::string& path, const std::string& text);
};
