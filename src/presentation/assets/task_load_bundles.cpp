/*
 * Downloads the platform's bundles one after another, skipping those whose recorded hash is
 * current. Each success is recorded so that assets can later be traced to their bundle; a failure
 * shows a status text and the loop goes on. Progress is polled once a frame.
 */
#include "presentation/assets/task_load_bundles.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "model/game_static_model.h"
#include "model/records/configuration_records.h"
#include "presentation/assets/bundle_records.h"
#include "presentation/boot/splash_screen.h"

namespace Velkaro::Core {

void TaskLoadBundles::Describe(Type<TaskLoadBundles>& type) {
    type.Base<Task>();
    type.Field<&TaskLoadBundles::_platform>("platform");
    type.Field<&TaskLoadBundles::_splashScreen>("splashScreen");
    type.Inject<&TaskLoadBundles::_gameModel>();
}

Routine TaskLoadBundles::DownloadBundles() {
    // The list holds shared pointers of its own, so the models outlive the waits between
    // downloads.
    const std::vector<std::shared_ptr<BundleModel>> models = PlatformBundles();
    for (const std::shared_ptr<BundleModel>& model : models)
        if (!BundleRecords::IsDownloaded(*model))
            co_await Download(model);
    // Reached after failed downloads too, so completion does not mean that every bundle arrived.
    Complete();
}

std::vector<std::shared_ptr<BundleModel>> TaskLoadBundles::PlatformBundles() const {
    std::vector<std::shared_ptr<BundleModel>> models;
    // The id is lower-cased but the platform is not, so the field must be lower case.
    // "Icons_Android" matches "android".
    for (const auto& [id, model] : _gameModel->Tables().bundles)
        if (model && Strings::ToLower(id).ends_with(_platform))
            models.push_back(model);
    // Equal priorities keep their table order. As Record overwrites asset keys, a later bundle in
    // the same run takes over an asset name it shares with an earlier one.
    std::ranges::stable_sort(models, {}, &BundleModel::priority);
    return models;
}

Routine TaskLoadBundles::Download(std::shared_ptr<BundleModel> model) {
    const std::optional<BundleDownload::Source> source = BundleRecords::SourceOf(*model);
    if (!source) {
        ShowStatus("Error invalid bundle address");
        co_return;
    }
    BundleDownload request(*source);
    // The request is passed by reference; it lives in this routine's frame, which stays until the
    // awaited one ends.
    co_await UpdateProgress(model->name, request);
    if (request.Bundle())
        BundleRecords::Record(*model, *request.Bundle());
    else
        ShowStatus("Error " + request.ErrorText());
}

Routine TaskLoadBundles::UpdateProgress(std::string bundleName, BundleDownload& request) {
    while (!request.IsDone()) {
        ShowStatus(fmt::format("Downloading: {} : {}", bundleName, request.DownloadedBytes()));
        co_await NextFrame();
    }
}

void TaskLoadBundles::ShowStatus(const std::string& text) const {
    if (_splashScreen)
        _splashScreen->SetDownloadingText(text);
}

} // namespace Velkaro::Core
