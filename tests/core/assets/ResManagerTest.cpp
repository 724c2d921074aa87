/*
 * Checks how ResManager shares content between owners, who are plain numbers: loads of one path
 * are joined, the result is cached, and it stays until the last owner unloads. Templates give each
 * receiver its own node, and sprites can be picked from an atlas. Downloads come from a loopback
 * server and are retried before they are given up.
 */
#include "core/assets/ResManager.h"

#include <atomic>
#include <set>

#include "engine/net/Base64.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "support/AssetFolderTest.h"
#include "support/LoopbackServer.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two pixels: red, then blue.
constexpr std::string_view kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==";

struct ResManagerTest : AssetFolderTest {
  template <class T>
  ResManager::Receiver<T> Into(std::vector<std::shared_ptr<T>>& list) {
    // Keeps a reference to the list, which must therefore outlive the load.
    return {this, [&list](std::shared_ptr<T> content) { list.push_back(std::move(content)); }};
  }
  ResManager& resources = ResManager::instance();
};

TEST_F(ResManagerTest, JoinsLoadsInFlightAndKeepsThemUntilTheLastOwnerLetsGo) {
  assets.Write("box.template", R"({"name": "Box"})");
  std::set<Node*> instances;
  const ResManager::Receiver<Node> keep{this, [&](Node* node) { instances.insert(node); }};
  // Owner 1 lets go inside its own callback, while owners 2 and 3 still wait for the same load;
  // their deliveries must not be lost.
  resources.Load<Node>("box", 1, {this, [this] { resources.UnLoad(1); }}, ResType::Template);
  resources.Load<Node>("box", 2, keep, ResType::Template);
  resources.Load<Node>("box", 3, keep, ResType::Template);
  Step();
  // Answered from the cache without another step. The set then holds three different nodes, two
  // for owner 2 and one for owner 3.
  resources.Load<Node>("box", 2, keep, ResType::Template);
  EXPECT_EQ(instances.size(), 3u);
  // One call ends both loads of owner 2. Owner 3 still keeps the entry alive.
  resources.UnLoad(2);
  ASSERT_NE(resources.GetCache("box"), nullptr);
  resources.UnLoad(3);
  EXPECT_EQ(resources.GetCache("box"), nullptr);
}

TEST_F(ResManagerTest, HandsOutASpriteFromAnAtlasAndNullForAMissingPath) {
  assets.Write("dot.svg", R"(<svg viewBox="0 0 4 4"></svg>)");
  assets.Write("all.spriteatlasv2", R"({"sprites": {"dot": "dot.svg"}})");
  std::vector<std::shared_ptr<Picture>> sprites;
  resources.Load<Picture>("all", "dot", 1, Into(sprites), ResType::Sprite);
  resources.Load<Picture>("missing", 1, Into(sprites), ResType::Sprite);
  Step();
  // The receiver is called with null for the missing path, so a caller learns of the failure.
  EXPECT_THAT(sprites, ElementsAre(testing::NotNull(), nullptr));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("missing")));
}

TEST_F(ResManagerTest, TriesADownloadThreeTimes) {
  std::atomic<int> attempts = 0;
  const LoopbackServer server([&](LoopbackServer::Peer& peer) {
    peer.ReadRequest();
    const int attempt = ++attempts;
    // The first load uses up attempts 1 to 3: a server error, then two bodies that are no image
    // despite status 200. The second load fails at 4 and 5 and succeeds at 6, its last try.
    peer.Respond(attempt == 1 ? 500 : 200, attempt == 6 ? *Base64::Decode(kPng) : "no picture");
  });
  std::vector<std::shared_ptr<Texture>> textures;
  resources.Load<Texture>(server.Url(), 1, Into(textures), ResType::Texture);
  std::vector<std::string> logged;
  // Take empties the log, so the lines are kept here for the check below.
  StepUntil([&] { return !(logged = errors.Take()).empty(); });
  EXPECT_THAT(logged, ElementsAre("Load Remot Resource Error URL =" + server.Url()));
  EXPECT_EQ(attempts, 3);

  resources.Load<Texture>(server.Url(), 1, Into(textures), ResType::Texture);
  StepUntil([&] { return !textures.empty(); });
  // Only the second load has delivered. Unlike a missing path, the failed download did not call
  // its receiver with null.
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0]->GetPixel(1, 0), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace Tolvan
