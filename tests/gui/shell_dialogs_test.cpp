// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The About window and the help viewer through the real widgets: the help
// text's lines as shown and as printed, a missing, a FIFO and an overlong
// help file, the print confirmation, and the shipped "readme.txt" itself.
#include <sys/stat.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "app/launcher_commands.h"
#include "app/splash.h"
#include "gui/test_support.h"
#include "loans/days_help_dialog.h"
#include "loans/max_help_dialog.h"
#include "loans/term_help_dialog.h"
#include "platform/list_box.h"
#include "platform/owner_draw_button.h"
#include "shell/about_dialog.h"
#include "shell/help_text.h"
#include "shell/helpbox_dialog.h"

namespace tb {
namespace {

using test::WriteFile;

// "line 1\n" ... "line n\n".
std::string NumberedLines(int n) {
  std::string text;
  // Counts from 1 and ends the last line too; for n = 0 the text is empty.
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// The same lines as NumberedLines gives, without their line ends: one makes the file, the other
// the list expected from it.
std::vector<std::string> NumberedItems(int n) {
  std::vector<std::string> items;
  for (int i = 1; i <= n; ++i) items.push_back("line " + std::to_string(i));
  return items;
}

// What the viewer prints after the text. The parentheses matter: with braces this would be a
// string of two characters, the one with code 17 and a line end.
const std::string kFill(17, '\n');

TEST(HelpLines, EachLineWithoutItsLineEndAndNoMoreThan223) {
  // Longer than the 78 characters a help line is meant to hold, to show that such a line is
  // neither cut nor split in two.
  const std::string overlong(100, 'x');
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"\n\nthird\n", {"", "", "third"}},
      {"a\n" + overlong + "\nb\n", {"a", overlong, "b"}},
      {NumberedLines(223), NumberedItems(223)},
      {NumberedLines(224), NumberedItems(223)},
      {NumberedLines(400), NumberedItems(223)},
  };
  // The cases go around the limit: 223 lines come back whole, 224 lose their last. A line end at
  // the end of the text starts no further empty line, while empty lines before others are kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 40));
    EXPECT_EQ(HelpLines(c.bytes), c.lines);
  }
}

class HelpViewer : public test::PrintingFixture {
 protected:
  // The viewer as the launcher's Help button builds it, its list's items.
  static std::vector<std::string> Shown() {
    // 111 is the launcher's Help button; 112, used further down, is About.
    std::unique_ptr<Dialog> d = MakeLauncherDialog(111, nullptr);
    EXPECT_NE(dynamic_cast<helpbox*>(d.get()), nullptr);
    d->Create();
    EXPECT_EQ(d->windowTitle(), "Tallybrook Help");
    // The items are returned by value, since the dialog and its list are gone when this function
    // ends.
    return d->ListBoxControl(helpbox::kHelpList)->Items();
  }

  // Presses Print; the confirmation ends with `answer`. Returns how many
  // confirmations were asked.
  int Print(helpbox& viewer, int answer) {
    int asked = 0;
    // Replaces the fixture's script for modal dialogs. Each dialog run while printing must be the
    // confirmation, resource 27, with the viewer as its parent.
    ScriptModalRuns([&](Dialog& d) {
      ++asked;
      EXPECT_EQ(d.ResourceId(), 27);
      EXPECT_EQ(d.parentWidget(), &viewer);
      return answer;
    });
    // The click is handled before this call returns, confirmation and printing included, so the
    // count and `printed` are final by then.
    QTest::mouseClick(viewer.Control(helpbox::kPrint), Qt::LeftButton);
    return asked;
  }
};

TEST_F(HelpViewer, AShortHelpTextShowsExactlyItsLines) {
  WriteFile("readme.txt", "Tallybrook Help\n\nPress Exit to close.\n");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Tallybrook Help", "", "Press Exit to close."}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpViewer, ALongHelpTextShowsItsFirst223Lines) {
  WriteFile("readme.txt", NumberedLines(300));
  EXPECT_EQ(Shown(), NumberedItems(223));
}

TEST_F(HelpViewer, ALineLongerThan78CharactersIsOneWholeItem) {
  const std::string longLine =
      "This line runs on well past the seventy-eight characters that one line of the "
      "help text is meant to hold.";
  // Checks the test's own text: if it were shortened to 78 characters or fewer, the test would
  // pass without testing a long line.
  ASSERT_GT(longLine.size(), 78u);
  WriteFile("readme.txt", "before\n" + longLine + "\nafter\n");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"before", longLine, "after"}));
}

TEST_F(HelpViewer, TheListScrollsSidewaysOnlyForALineWiderThanItself) {
  const struct {
    std::string file;
    bool scrolls;
  } cases[] = {
      {"short\nlines\n", false},
      {"short first\nThis line runs on well past the seventy-eight characters that one line of "
       "the help text is meant to hold, and on.\n",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 12));
    WriteFile("readme.txt", c.file);
    helpbox viewer(nullptr, 4);
    viewer.Create();
    viewer.show();
    // The scroll bar gets its range only when the shown list has been laid out, so the pending
    // events must run before it is read.
    QApplication::processEvents();
    // A maximum above 0 means that part of a line lies out of view.
    EXPECT_EQ(viewer.TableControl(helpbox::kHelpList)->horizontalScrollBar()->maximum() > 0,
              c.scrolls);
  }
}

TEST_F(HelpViewer, WithoutAHelpFileTheListIsEmptyAndNothingIsSaid) {
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpViewer, AHelpFileThatIsAFifoOrAFolderIsNotWaitedOn) {
  // Opening a FIFO to read normally blocks until someone opens it to write. Nobody does here, so a
  // viewer that simply opened the file would hang the test.
  ASSERT_EQ(::mkfifo("readme.txt", 0600), 0);
  EXPECT_TRUE(Shown().empty()) << "opening the viewer returns with an empty list";
  // The name has to be free again before a folder can take it.
  std::filesystem::remove("readme.txt");
  std::filesystem::create_directory("readme.txt");
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(messages.empty());
}

// Started in a folder of its own (a terminal's, a fresh one), the program
// has no "readme.txt" there: the viewer shows and prints the installed one.
// A help text in the working folder comes first.
TEST_F(HelpViewer, WithoutAHelpFileHereTheInstalledOneIsShownAndPrinted) {
  std::filesystem::create_directory("share");
  const std::string installed = std::filesystem::absolute("share/readme.txt");
  WriteFile(installed, "Installed help\n\nPress Exit to close.\n");
  // This setting belongs to the program and not to the fixture, so it outlasts the test unless it
  // is set back at the end.
  SetInstalledHelpFile(installed);
  const struct {
    const char* what;
    std::function<void()> here;
    std::vector<std::string> shown;
  } cases[] = {
      {"no help file here", [] {}, {"Installed help", "", "Press Exit to close."}},
      {"a help file here", [] { WriteFile("readme.txt", "My own notes\n"); }, {"My own notes"}},
      {"a folder under its name",
       [] { std::filesystem::create_directory("readme.txt"); },
       {"Installed help", "", "Press Exit to close."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all, because the case before may have left a file or a folder under this name, or
    // nothing at all.
    std::filesystem::remove_all("readme.txt");
    c.here();
    EXPECT_EQ(Shown(), c.shown);
    // Printouts add up in `printed`, so the last case's must go before this one is compared.
    printed.clear();
    helpbox viewer(nullptr, 4);
    viewer.Create();
    Print(viewer, kIdOk);
    std::string printout;
    // Each shown line gets one line end, then the fill follows: "My own notes" prints as that line
    // and 18 line ends in all.
    for (const std::string& line : c.shown) printout += line + "\n";
    EXPECT_EQ(printed, printout + kFill);
  }
  SetInstalledHelpFile("");
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpViewer, EachOpeningReadsTheFileAgain) {
  WriteFile("readme.txt", "first\n");
  EXPECT_EQ(Shown(), std::vector<std::string>{"first"});
  WriteFile("readme.txt", "second\nthird\n");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"second", "third"}));
}

TEST_F(HelpViewer, PrintSendsTheLinesThen17FillLines) {
  const struct {
    std::string file;
    std::string printout;
  } cases[] = {
      {"Tallybrook Help\n\nPress Exit to close.\n",
       "Tallybrook Help\n\nPress Exit to close.\n" + kFill},
      {"no line end", "no line end\n" + kFill},
      {"dos\r\nlines\r\n", "dos\nlines\n" + kFill},
      {NumberedLines(250), NumberedLines(223) + kFill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 30));
    WriteFile("readme.txt", c.file);
    printed.clear();
    helpbox viewer(nullptr, 4);
    viewer.Create();
    EXPECT_EQ(Print(viewer, kIdOk), 1);
    EXPECT_EQ(printed, c.printout);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpViewer, PrintReadsTheFileAgainNotTheList) {
  WriteFile("readme.txt", "as opened\n");
  helpbox viewer(nullptr, 4);
  viewer.Create();
  // Changed between opening and printing, so the list and the printout must differ if each reads
  // the file at its own time.
  WriteFile("readme.txt", "as printed\n");
  Print(viewer, kIdOk);
  EXPECT_EQ(printed, "as printed\n" + kFill);
  EXPECT_EQ(viewer.ListBoxControl(helpbox::kHelpList)->Items(),
            std::vector<std::string>{"as opened"});
}

TEST_F(HelpViewer, ACancelledConfirmationPrintsNothing) {
  WriteFile("readme.txt", "text\n");
  helpbox viewer(nullptr, 4);
  viewer.Create();
  EXPECT_EQ(Print(viewer, kIdCancel), 1);
  EXPECT_EQ(printed, "");
  // 0 is the result of a dialog that nothing has ended yet.
  EXPECT_EQ(viewer.Result(), 0) << "the viewer stays open";
}

TEST_F(HelpViewer, WithoutAHelpFilePrintSendsTheFillLinesAlone) {
  helpbox viewer(nullptr, 4);
  viewer.Create();
  Print(viewer, kIdOk);
  EXPECT_EQ(printed, kFill);
  EXPECT_TRUE(messages.empty());
}

TEST_F(HelpViewer, APrinterThatCannotBeReachedIsReported) {
  WriteFile("readme.txt", "text\n");
  // A printer that refuses to open. Write fails the test if it is called, so nothing may be sent
  // after a failed Open.
  struct Offline : PrinterDevice {
    bool Open(std::string* why) override {
      *why = "no default destination";
      return false;
    }
    void Write(std::string_view) override { ADD_FAILURE() << "nothing is written"; }
    bool Close(std::string*) override { return true; }
  };
  SetPrinterDeviceFactory([] { return std::make_unique<Offline>(); });
  helpbox viewer(nullptr, 4);
  viewer.Create();
  Print(viewer, kIdOk);
  // The user gets this fixed sentence; the reason that Open gave is not part of it.
  EXPECT_EQ(messages, std::vector<std::string>{"Printer is not online or unavailable."});
}

TEST_F(HelpViewer, TheKeyboardWalksTheListExitAndPrint) {
  WriteFile("readme.txt", "text\n");
  helpbox viewer(nullptr, 4);
  viewer.Create();
  viewer.show();
  // Qt reports a focus widget only for the active window, so without this the checks of
  // focusWidget() would find none.
  QApplication::setActiveWindow(&viewer);
  QWidget* list = viewer.Control(helpbox::kHelpList);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), viewer.Control(kIdOk));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Stops the test here if it is not Print, since the Space below goes to whichever widget has the
  // focus.
  ASSERT_EQ(QApplication::focusWidget(), viewer.Control(helpbox::kPrint));
  int asked = 0;
  ScriptModalRuns([&](Dialog&) {
    ++asked;
    return kIdOk;
  });
  // Space presses the focused button, which must ask for the confirmation just as a mouse click
  // does.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(printed, "text\n" + kFill);
}

TEST_F(HelpViewer, OkClosesTheViewerAndBothDialogsAreCentred) {
  for (int control : {111, 112}) {
    SCOPED_TRACE(control);
    std::unique_ptr<Dialog> d = MakeLauncherDialog(control, nullptr);
    d->Create();
    const QRect r = d->WindowRect();
    // Both windows are centred on the point (512, 384). The half is rounded down: a width of 301
    // gives a left edge of 512 - 150 = 362.
    EXPECT_EQ(r.left(), 512 - r.width() / 2);
    EXPECT_EQ(r.top(), 384 - r.height() / 2);
    QTest::mouseClick(d->Control(kIdOk), Qt::LeftButton);
    EXPECT_EQ(d->Result(), kIdOk);
  }
}

TEST_F(HelpViewer, TheAboutWindowShowsNameAuthorAndRightsAndItsDollarsDoNothing) {
  std::unique_ptr<Dialog> d = MakeLauncherDialog(112, nullptr);
  ASSERT_NE(dynamic_cast<about*>(d.get()), nullptr);
  d->Create();
  EXPECT_EQ(d->windowTitle(), "About ");
  std::vector<std::string> texts;
  // The labels come in the order in which the dialog made them, and the whole list is compared, so
  // an added or reordered label fails as well.
  for (const QLabel* l : d->findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{"Tallybrook version 1.6", "Tallybrook developers",
                                             "All rights reserved."}));
  for (int dollar : {102, 103, 104}) {
    // Makes sure the picture is there before it is clicked; a click that closes nothing would
    // otherwise prove little.
    ASSERT_NE(d->OwnerDrawControl(dollar), nullptr) << dollar;
    QTest::mouseClick(d->Control(dollar), Qt::LeftButton);
  }
  EXPECT_EQ(d->Result(), 0) << "the dollar signs close nothing";
  EXPECT_TRUE(messages.empty());
}

// About and every help window close with Enter as they open: the focus is
// on their Exit picture (the decorations beside their texts take none) or
// in the help text, never on a picture that does nothing.
TEST_F(HelpViewer, AboutAndEveryHelpWindowCloseWithEnter) {
  WriteFile("readme.txt", "text\n");
  // Functions and not finished dialogs, so that each window is made only when its turn comes.
  const struct {
    const char* what;
    std::function<std::unique_ptr<Dialog>()> make;
  } cases[] = {
      {"About", [] { return std::make_unique<about>(nullptr, 14); }},
      {"the qualifier's help", [] { return std::make_unique<maxhelp>(nullptr, 31); }},
      {"the help viewer", [] { return std::make_unique<helpbox>(nullptr, 4); }},
      {"the years-months help", [] { return std::make_unique<term_help>(nullptr, 17); }},
      {"the days help", [] { return std::make_unique<days_help>(nullptr, 18); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Dialog> d = c.make();
    // Filled by the first timer and read after Execute. It points into the dialog, which `d` keeps
    // until the end of this round, and stays null when the focus is on something other than a
    // picture, such as the help text.
    const OwnerDrawButton* focused = nullptr;
    // Timers of the dialog: they die with it.
    QTimer::singleShot(50, d.get(), [&] {
      // Runs inside Execute, once the dialog has opened and set its focus, and notes the focus
      // before Enter can close the window. With no focus anywhere, Enter goes to the dialog
      // itself.
      focused = dynamic_cast<OwnerDrawButton*>(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.get(),
                      Qt::Key_Return);
    });
    // A way out after three seconds: Execute then ends with Cancel and the check below fails,
    // where the test would otherwise wait forever.
    QTimer::singleShot(3000, d.get(), [&] { d->Command(kIdCancel); });  // Enter did nothing
    EXPECT_EQ(d->Execute(), kIdOk);
    if (focused) {
      EXPECT_EQ(focused->Id(), kIdOk) << "the focus opens on a picture";
    }
  }
}

// The splash and the About window name the same authors with the same
// rights notice, each word for word.
TEST(AboutAndSplash, NameTheSameAuthorsAndRights) {
  // Creates the dialog first, as its labels are made there, and lists their texts in the order
  // they were made.
  auto labels = [](Dialog& d) {
    d.Create();
    std::vector<std::string> texts;
    for (const QLabel* l : d.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
    return texts;
  };
  splash s(nullptr, 13);
  std::unique_ptr<Dialog> about = MakeLauncherDialog(112, nullptr);
  const std::vector<std::string> fromSplash = labels(s), fromAbout = labels(*about);
  // The labels are read by index below, so a wrong count must end the test here.
  ASSERT_EQ(fromSplash.size(), 3u);
  ASSERT_EQ(fromAbout.size(), 3u);
  EXPECT_EQ(fromAbout[0], fromSplash[0]) << "the name and version";
  // The two windows make these labels in opposite order: the authors are second in About and third
  // on the splash, so the indexes cross.
  EXPECT_EQ(fromAbout[1], fromSplash[2]) << "the authorship line";
  EXPECT_EQ(fromAbout[2], fromSplash[1]) << "the rights notice";
}

// The help text that ships with the program fits the viewer: at most 223
// lines of at most 78 characters, plain printable text for any printer.
TEST(ShippedHelpText, FitsTheViewerLineForLine) {
  std::string bytes;
  {
    // Read as binary, so that line ends are not translated and a carriage return in the file
    // reaches the check of its characters.
    std::ifstream in(TB_HELP_TEXT, std::ios::binary);
    ASSERT_TRUE(in) << TB_HELP_TEXT;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
  }
  ASSERT_FALSE(bytes.empty());
  // back() needs a text that is not empty, which the line above makes sure of.
  EXPECT_EQ(bytes.back(), '\n');
  int lines = 0;
  // getline gives no extra empty line after the last line end, which is also how HelpLines counts,
  // so the two counts can be compared.
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    ++lines;
    EXPECT_LE(line.size(), 78u) << "line " << lines << ": " << line;
    // From space to tilde: tabs, carriage returns and the bytes of accented letters or curly
    // quotes fail, whether char is signed or not. The byte is reported as a number because it may
    // not be printable.
    for (char c : line)
      EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << lines << " holds byte " << int(c);
  }
  EXPECT_LE(lines, 223);
  // HelpLines stops at 223, so a longer help text would give fewer items than the lines counted
  // here.
  EXPECT_EQ(HelpLines(bytes).size(), static_cast<std::size_t>(lines)) << "all of it is shown";
}

}  // namespace
}  // namespace tb
