#include "ui/picture_button.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <utility>

#include "tests/support/named_pipe.h"
#include "tests/support/temp_folder.h"

namespace kbx::ui {
namespace {

// A named pipe in a picture's place: the button is drawn without its picture, at once, as with
// a missing picture; a picture beside it still loads.
TEST(PictureButton, ANamedPipeInAPicturesPlaceIsNeverWaitedOn) {
  test::TempFolder folder;
  folder.WriteLines("kbx.ini", {"<LOAD>", "Graphics=<PICTURES>", "<PICTURES>", "BPBAgree=agree.svg",
                                "BPBDisagree=disagree.png", "BStOK=ok.svg", ""});
  folder.WriteRaw("ok.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                  "<rect width='10' height='10' fill='blue'/></svg>");
  ASSERT_EQ(mkfifo((folder / "agree.svg").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "disagree.png").c_str(), 0600), 0);
  GameState state;
  state.folder = folder.path();
  for (const auto& picture :
       {std::pair{"BPBAgree", "agree.svg"}, std::pair{"BPBDisagree", "disagree.png"}}) {
    // A lambda cannot take a structured binding with every compiler: named parts instead.
    const char* key = picture.first;
    const char* file = picture.second;
    SCOPED_TRACE(file);
    EXPECT_TRUE(PictureFile(state, key).isEmpty());
    PictureButton button(nullptr, "Image1", "Agree", 0, 0, 600, 600);
    EXPECT_TRUE(
        test::ComesBackWithoutAWriter(folder / file, [&] { button.LoadPicture(state, key); }));
    EXPECT_FALSE(button.HasPicture());
  }
  PictureButton ok(nullptr, "Image1", "Ok", 0, 0, 600, 600);
  ok.LoadPicture(state, "BStOK");
  EXPECT_TRUE(ok.HasPicture());
}

}  // namespace
}  // namespace kbx::ui
