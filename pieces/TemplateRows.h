// Reading the template tables (data/Config/ItemTemplates, PanelTemplates): a JSON object
// whose list "rows" holds one object per kind. A row names the kind and the class of its
// component and carries the component's template values under their own names (the
// component's JsonFields), next to what the loader itself needs. A row that cannot be read
// is logged with its position and skipped, so one bad row costs only its own kind.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonReader.h"

// One readable row: the loader's own fields and the row's JSON for the component's values.
template <class Row>
struct TemplateRow {
    Row row;
    nlohmann::json data;
};

// The readable rows of a table. A table whose text is what it was when last read in this
// process is not parsed again (a sweep builds the templates for every game); its faults
// are logged again all the same.
template <class Row>
std::shared_ptr<const std::vector<TemplateRow<Row>>> ReadTemplateRows(const std::string& resource,
                                                                      const std::string& who) {
    struct Read {
        std::string text;
        std::shared_ptr<const std::vector<TemplateRow<Row>>> rows;
        std::vector<std::string> faults;
    };
    static std::mutex lock;
    static auto* tables = new std::map<std::string, Read>();
    auto text = engine::Resources::LoadText(resource);
    if (!text) return std::make_shared<const std::vector<TemplateRow<Row>>>();
    {
        std::lock_guard<std::mutex> hold(lock);
        if (auto it = tables->find(who + "\n" + resource); it != tables->end() && it->second.text == *text) {
            for (const std::string& fault : it->second.faults) engine::Log::Error(fault);
            return it->second.rows;
        }
    }
    Read read;
    auto rows = std::make_shared<std::vector<TemplateRow<Row>>>();
    auto fault = [&read](const std::string& line) {
        engine::Log::Error(line);
        read.faults.push_back(line);
    };
    std::string error;
    const nlohmann::json j = engine::ParseJsonText(*text, &error);
    if (!j.is_object() || !j.contains("rows") || !j["rows"].is_array()) {
        fault(who + ": " + resource + " is no object with a list \"rows\"" + (error.empty() ? "" : " (" + error + ")"));
    } else {
        const nlohmann::json& list = j["rows"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            TemplateRow<Row> entry{Row{}, list[i]};
            try {
                engine::json::Read(list[i], entry.row);
            } catch (const engine::json::ReadError& e) {
                fault(who + ": row " + std::to_string(i) + " of " + resource + " cannot be read: " + e.Message());
                continue;
            }
            rows->push_back(std::move(entry));
        }
    }
    read.text = std::move(*text);
    read.rows = rows;
    std::lock_guard<std::mutex> hold(lock);
    (*tables)[who + "\n" + resource] = std::move(read);
    return rows;
}

// Only the loader's own fields of the readable rows.
template <class Row>
std::vector<Row> ReadRowFields(const std::string& resource, const std::string& who) {
    std::vector<Row> rows;
    for (const auto& entry : *ReadTemplateRows<Row>(resource, who)) rows.push_back(entry.row);
    return rows;
}

// The component classes a table may name, by name: each adds its component to an object.
template <class Base>
using ComponentClasses = std::map<std::string, std::function<Base*(engine::GameObject*)>>;

template <class T, class Base>
std::pair<const std::string, std::function<Base*(engine::GameObject*)>> ComponentClass(const char* name) {
    return {name, [](engine::GameObject* go) -> Base* { return go->AddComponent<T>(); }};
}

// Adds the row's component to a new template object named `name` under holder and reads its
// template values from the row; null (logged, the object destroyed) when they do not read.
template <class Base, class Row>
Base* MakeTemplate(const ComponentClasses<Base>& classes, const TemplateRow<Row>& entry, const std::string& name,
                   engine::GameObject* holder, const std::string& who) {
    auto cls = classes.find(entry.row.component);
    if (cls == classes.end()) {
        engine::Log::Error(who + ": the row of " + name + " names no class of its kind (\"" + entry.row.component + "\")");
        return nullptr;
    }
    engine::GameObject* go = engine::GameObject::Create(name, holder);
    Base* component = cls->second(go);
    try {
        engine::json::Read(entry.data, *component);
    } catch (const engine::json::ReadError& e) {
        engine::Log::Error(who + ": the row of " + name + " cannot be read: " + e.Message());
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    return component;
}
