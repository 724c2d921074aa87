/*
 * Points the asset root at a temporary folder and loads from it, with bad addresses and files
 * giving null and one error that names them.
 */
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

class AssetsTest : public WorldTest {
 protected:
  AssetsTest() {
    // Lies beside the asset root and does exist, so the loads by "../" and by absolute path fail
    // because of the address, not for want of a file.
    folder.Write("secret.json", "{}");
    folder.Write("assets/table.json", "[1]");
    folder.Write("assets/broken.template", R"({"name": "Root", "children": [)");
    folder.Write("assets/nameless.template", R"({"name": "Root", "children": [7]})");
    Assets::SetRoot(folder.Path() / "assets");
  }

  TempFolder folder;
};

TEST_F(AssetsTest, ABadAddressOrFileLogsOneLineThatNamesIt) {
  for (const std::string& address : std::vector<std::string>{"../secret.json", folder.Path() / "secret.json",
                                                             "missing.json", "broken.template", "nameless.template"}) {
    EXPECT_EQ(Assets::LoadAny(address), nullptr);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr(address)));
  }
}

TEST_F(AssetsTest, AnAsynchronousLoadAnswersInALaterFrameWithTheSharedAsset) {
  std::shared_ptr<Asset> answer;
  Assets::LoadAsync("table.json", {this, [&](std::shared_ptr<Asset> asset) { answer = asset; }});
  // The handler never runs inside LoadAsync itself, even for a small file.
  EXPECT_EQ(answer, nullptr);
  Step();
  // Both loads give the same object, and "table" finds it without its extension.
  EXPECT_EQ(answer, Assets::Load<TextAsset>("table"));
}

}  // namespace
}  // namespace Engine
