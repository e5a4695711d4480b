#include "devserver/game.h"

#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/codec.h"

namespace Velkaro::DevServer {

Game::Game(GameContent gameContent, const Core::CoreServerSettings& serverSettings)
    : content(std::move(gameContent)), settings(serverSettings),
      bundle(Json::MakeObject({{"gameData", content.gameData}}).Dump()), bundleChecksum(ToHex(Md5(bundle))) {
    Populate(resources, std::as_const(content.gameData)["resources"], "game_data/resources.json");
}

} // namespace Velkaro::DevServer
