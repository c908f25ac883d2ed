/*
 * Fills an image either from a built-in portrait, when the address starts with the portrait
 * scheme, or from a download. Both public loaders end in LoadImage and differ only in whether the
 * request is held to public addresses. Each outcome is told to onDone as a Result.
 */
#include "game/services/web/www_handler.h"

#include <utility>

#include "engine/io/http.h"
#include "engine/ui/image.h"
#include "game/services/web/picture_header.h"
#include "platform/safe_name.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace vellora {
namespace {

using Result = WWWHandler::Result;

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr std::size_t kMaxBytes = 2 << 20;
constexpr std::uint32_t kMaxSide = 2048;

Result ShowPortrait(const std::string& name, ui::Image& image) {
  if (!platform::IsSafeName(name) || !ui::Image::HasSprite(name)) return Result::NotAPicture;
  image.SetSprite(name);
  return Result::Shown;
}

// The size is read before anything is decoded: a small file can claim a huge picture.
Result ShowDownload(const HttpResponse& response, ui::Image& image) {
  // An empty body counts as NothingCame whatever the status; a body that came with a failed status
  // is NotAPicture.
  if (response.body.empty()) return Result::NothingCame;
  const std::optional<PictureHeader> header = PictureHeader::Read(response.body);
  const bool fits = header && header->width <= kMaxSide && header->height <= kMaxSide;
  return response.Ok() && fits && image.SetPictureData(response.body) ? Result::Shown : Result::NotAPicture;
}

// The slash after the host must match too: with "h/" configured, "h/1.png" passes and "h2/1.png"
// does not. An empty setting matches nothing.
bool IsOnOwnPictureHost(std::string_view url) {
  std::string_view host = platform::Config().socialPictureHost;
  while (host.ends_with('/')) host.remove_suffix(1);
  return !host.empty() && url.starts_with(host) && url.substr(host.size()).starts_with('/');
}

Routine LoadImage(std::string url, Ref<ui::Image> image, std::function<void(Result)> onDone, bool publicOnly) {
  Result result = Result::NothingCame;
  if (!url.starts_with(platform::kPortraitScheme)) {
    HttpRequest request = HttpRequest::Get(url);
    request.maxReplyBytes = kMaxBytes;
    request.publicOnly = publicOnly;
    const HttpCall call = Http::Send(std::move(request));
    co_await Until([&] { return call.IsDone(); });
    // The image may have gone during the wait, so it is tested only now; onDone is then still
    // called, with NothingCame.
    if (image) result = ShowDownload(call.Response(), *image);
  } else if (image) {
    result = ShowPortrait(url.substr(platform::kPortraitScheme.size()), *image);
  }
  if (onDone) onDone(result);
}

}  // namespace

void WWWHandler::OnStarted() { _this = this; }

void WWWHandler::LoadUrlToImage(const std::string& url, Ref<ui::Image> image) { Start(LoadImageAsync(url, image)); }

Routine WWWHandler::LoadImageAsync(std::string url, Ref<ui::Image> image, std::function<void(Result)> onDone) {
  return LoadImage(std::move(url), image, std::move(onDone), /*publicOnly=*/false);
}

Routine WWWHandler::LoadOthersImageAsync(std::string url, Ref<ui::Image> image, std::function<void(Result)> onDone) {
  // Worked out before the move below empties url.
  const bool publicOnly = !IsOnOwnPictureHost(url);
  return LoadImage(std::move(url), image, std::move(onDone), publicOnly);
}

}  // namespace vellora
