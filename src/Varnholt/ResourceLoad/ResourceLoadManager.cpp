#include "Varnholt/ResourceLoad/ResourceLoadManager.h"

#include "Engine/Scenes.h"
#include "Engine/Wait.h"

using namespace Engine;

namespace Varnholt::ResourceLoad {

namespace {

Task<> InstantiateThen(std::string key, std::function<void(const Object&)> onLoaded) {
    onLoaded(co_await Template::InstantiateAsync(key));
}

Task<> FindThen(std::string key, std::function<void(const Template&)> onFound) {
    co_await NextFrame();
    if (const Template found = Template::Find(key); found && onFound) {
        onFound(found);
    }
}

} // namespace

void ResourceLoadManager::LoadResources(const std::string& assetName,
                                        std::function<void(const Template&)> resultCallback) {
    Scenes::Run(FindThen(assetName, std::move(resultCallback)));
}

void ResourceLoadManager::Instantiate(const std::string& assetName, std::function<void(const Object&)> onLoaded) {
    Scenes::Run(InstantiateThen(assetName, std::move(onLoaded)));
}

} // namespace Varnholt::ResourceLoad
