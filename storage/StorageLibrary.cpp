#include "storage/StorageLibrary.h"

#include "platform/ui/UILocalization.h"
#include "storage/SecurityStageData.h"
#include "storage/TableDataManager.h"

void StorageLibrary::Register() {
    SecurityStageData::Install();
    // Labels with a text id read the text table (loaded on first use) in the current language.
    engine::UILocalization::SetProvider([](int id) -> std::optional<std::string> {
        TableDataManager* tables = TableDataManager::Instance();
        if (tables->m_LocalizingData.empty()) tables->Load_LocalizingTable();
        return tables->GetLocalizeText(id);
    });
}
