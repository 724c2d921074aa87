#include "engine/scene/ClassInfo.h"
#include "support/WorldTest.h"

namespace {

using GuidesTest = WorldTest;

// Their code is compiled into the tests; here it must also be what a template can name.
TEST_F(GuidesTest, SampleClassesCanBeNamedByTemplates) {
  for (const char* name : {"GameLevel9001", "SceneOne9001"}) {
    SCOPED_TRACE(name);
    const Engine::ClassInfo* info = Engine::ClassInfo::Find(name);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->Make(), nullptr);
  }
}

}  // namespace
