// The system's share sheet: hands a text and, optionally, a picture file to another app the
// player picks. The desktop has no share sheet, so the stand-in keeps what it was given (and
// whether the picture file was there when it was given) and writes an info line; a port
// installs the platform's own sheet with SetSheet.
//
//   engine::ShareRequest r;
//   r.title = ...; r.text = ...; r.subject = ...;
//   r.mimeType = "image/png"; r.imageFile = Application::persistentDataPath() / "ShareImg.png";
//   engine::ShareSheet::Share(r);
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::string title;
    std::string text;
    std::string subject;
    std::string mimeType = "text/plain";
    std::filesystem::path imageFile;  // empty: text only
};

class ShareSheet {
public:
    virtual ~ShareSheet();
    virtual void Open(const ShareRequest& request) = 0;

    // Hands the request to the installed sheet (the stand-in unless a port set another).
    static void Share(const ShareRequest& request);
    // Installs a sheet; null puts the stand-in back. Returns the previous one.
    static std::shared_ptr<ShareSheet> SetSheet(std::shared_ptr<ShareSheet> sheet);
};

// What the stand-in was given, in order.
struct SharedItem {
    ShareRequest request;
    bool imageExisted = false;
};

class ShareSheetStandIn final : public ShareSheet {
public:
    void Open(const ShareRequest& request) override;
    const std::vector<SharedItem>& shared() const { return m_Shared; }
    // The stand-in in use, or null when a port's sheet is installed.
    static ShareSheetStandIn* Current();

private:
    std::vector<SharedItem> m_Shared;
};

}  // namespace engine
