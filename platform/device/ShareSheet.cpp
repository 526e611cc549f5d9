#include "platform/device/ShareSheet.h"

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace engine {

ShareSheet::~ShareSheet() = default;

namespace {

std::shared_ptr<ShareSheet>& Installed() {
    static std::shared_ptr<ShareSheet> sheet;
    return sheet;
}

ShareSheet& Sheet() {
    if (!Installed()) Installed() = std::make_shared<ShareSheetStandIn>();
    return *Installed();
}

// A fresh stand-in per run, so what one test shared is not seen by the next.
const int kShareReset = StaticResets::Register("ShareSheet", [] {
    if (dynamic_cast<ShareSheetStandIn*>(Installed().get()) != nullptr) Installed().reset();
});

}  // namespace

void ShareSheet::Share(const ShareRequest& request) {
    (void)kShareReset;
    Sheet().Open(request);
}

std::shared_ptr<ShareSheet> ShareSheet::SetSheet(std::shared_ptr<ShareSheet> sheet) {
    std::shared_ptr<ShareSheet> previous = std::move(Installed());
    Installed() = std::move(sheet);
    return previous;
}

void ShareSheetStandIn::Open(const ShareRequest& request) {
    std::error_code ec;
    // The error-code form does not throw; a path that cannot be examined counts as missing.
    const bool exists = !request.imageFile.empty() && std::filesystem::is_regular_file(request.imageFile, ec);
    m_Shared.push_back({request, exists});
    Log::Info("share sheet (stand-in): \"" + request.title + "\" as " + request.mimeType +
              (request.imageFile.empty() ? std::string() : exists ? ", with " + request.imageFile.string()
                                                                  : ", picture missing: " + request.imageFile.string()));
}

ShareSheetStandIn* ShareSheetStandIn::Current() { return dynamic_cast<ShareSheetStandIn*>(&Sheet()); }

}  // namespace engine
