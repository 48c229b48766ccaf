#include "ui/picture_button.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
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
  state.session.folder = folder.path();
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

// A picture is drawn from its own bytes alone. An SVG that refers to another file (here a named
// pipe, which once held the game up for good) or that could build such a reference shows the
// button's name, as a missing picture does; one that refers only to itself is drawn.
TEST(PictureButton, AnSvgReferringToAnotherFileShowsTheName) {
  const std::string head =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "width='10' height='10'>";
  const std::string red = "<rect id='r' width='10' height='10' fill='red'/>";
  // A one-pixel picture written into the SVG itself.
  const std::string pixel =
      "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQ"
      "DwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
  const struct {
    const char* file;
    std::string contents;
    bool shown;
  } cases[] = {
      {"image.svg", head + "<image xlink:href='pipe' width='10' height='10'/></svg>", false},
      {"plain_href.svg", head + "<image href = \"pipe\" width='10' height='10'/></svg>", false},
      {"use.svg", head + "<use xlink:href='other.svg#r'/></svg>", false},
      {"absolute.svg", head + "<image xlink:href='file:///tmp/x.png'/></svg>", false},
      {"entity.svg",
       "<!DOCTYPE svg [<!ENTITY p 'pipe'>]>" + head + "<image xlink:href='&p;'/></svg>", false},
      {"named_png.png", head + "<image xlink:href='pipe' width='10' height='10'/></svg>", false},
      {"compressed.svg", std::string("\x1f\x8b\x08\x00", 4) + "compressed", false},
      {"style_url.svg", head + "<rect width='10' height='10' style='fill: url( \"pipe\")'/></svg>",
       false},
      {"import.svg", head + "<style>@import 'pipe';</style>" + red + "</svg>", false},
      {"own.svg",
       head + "<defs><linearGradient id='g'><stop offset='0' stop-color='red'/></linearGradient>" +
           red + "</defs><use xlink:href='#r'/><rect width='5' height='5' fill='url(#g)'/></svg>",
       true},
      {"data.svg", head + "<image xlink:href='" + pixel + "' width='10' height='10'/></svg>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempFolder folder;
    folder.WriteLines("kbx.ini", {"<LOAD>", "Graphics=<PICTURES>", "<PICTURES>",
                                  std::string("BPBAgree=") + c.file, ""});
    folder.WriteRaw(c.file, c.contents);
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    GameState state;
    state.session.folder = folder.path();
    PictureButton button(nullptr, "Image1", "Agree", 0, 0, 600, 600);
    EXPECT_TRUE(test::ComesBackWithoutAWriter(folder / "pipe",
                                              [&] { button.LoadPicture(state, "BPBAgree"); }));
    EXPECT_EQ(button.HasPicture(), c.shown);
    EXPECT_EQ(button.CaptionLines().isEmpty(), c.shown);
  }
}

// A picture far larger than any button's is not read at all: the button shows its name.
TEST(PictureButton, AHugePictureShowsTheName) {
  test::TempFolder folder;
  folder.WriteLines("kbx.ini",
                    {"<LOAD>", "Graphics=<PICTURES>", "<PICTURES>", "BStOK=huge.png", ""});
  folder.WriteRaw("huge.png", "");
  std::filesystem::resize_file(folder / "huge.png", 3ull << 30);  // sparse: no room on the disk
  GameState state;
  state.session.folder = folder.path();
  PictureButton button(nullptr, "Image1", "Ok", 0, 0, 600, 600);
  button.LoadPicture(state, "BStOK");
  EXPECT_FALSE(button.HasPicture());
}

}  // namespace
}  // namespace kbx::ui
