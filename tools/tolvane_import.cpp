// tolvane_import <program folder>
//
// Writes the scripture text beside the program from the King James module
// of the SWORD library (Debian package sword-text-kjv):
//   text/<book file>       the 66 book files named by the catalogue, in the
//                          format of verse_text.h (UTF-8, CR LF, "c:v text")
//   tencommandments.rtf    Exodus 20:1-17 as an RTF document
// Both are written under temporary names and moved into place once
// complete, so a failed run leaves what was there before.
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "book_files.h"
#include "rtf_writer.h"
#include "staged_path.h"
#include "verse_text.h"

namespace fs = std::filesystem;
using namespace tolvane::import;

namespace {

constexpr std::string_view kAbbreviation = "KJV";

struct ImportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Verse {
  int chapter;
  int verse;
  std::string text;  // typographic quotes kept; the book files get ASCII
};

struct Book {
  std::string osisName;  // "Gen"
  std::vector<Verse> verses;
};

std::string SwordPathNote() {
  const char* path = std::getenv("SWORD_PATH");
  return path != nullptr ? std::string(" (SWORD_PATH is \"") + path + "\")"
                         : std::string();
}

sword::SWModule& FindModule(sword::SWMgr& mgr) {
  for (const auto& [name, module] : mgr.getModules()) {
    if (std::string_view(module->getType()) != sword::SWMgr::MODTYPE_BIBLES) {
      continue;
    }
    const char* abbreviation = module->getConfigEntry("Abbreviation");
    const std::string_view shown =
        abbreviation != nullptr ? abbreviation : name.c_str();
    if (shown == kAbbreviation) return *module;
  }
  throw ImportError("no SWORD Bible module with the abbreviation \"" +
                    std::string(kAbbreviation) + "\" is installed" +
                    SwordPathNote() +
                    "; install the Debian package sword-text-kjv");
}

std::vector<Book> ReadBooks(sword::SWModule& module) {
  auto* key = dynamic_cast<sword::VerseKey*>(module.getKey());
  if (key == nullptr) {
    throw ImportError("the SWORD module " + std::string(module.getName()) +
                      " is not a Bible text");
  }
  key->setIntros(false);
  // Without entry attributes SWORD leaves a canonical title, a psalm's
  // superscription, in the text of verse 1 where the printed text has it,
  // and still drops the headings that are not canonical. Twice as fast too.
  module.setProcessEntryAttributes(false);
  std::vector<Book> books;
  for (char testament = 1; testament <= 2; ++testament) {
    key->setTestament(testament);
    const int bookMax = key->getBookMax();
    for (char book = 1; book <= bookMax; ++book) {
      key->setTestament(testament);
      key->setBook(book);
      Book& out = books.emplace_back();
      out.osisName = key->getOSISBookName();
      const int chapterMax = key->getChapterMax();
      for (int chapter = 1; chapter <= chapterMax; ++chapter) {
        key->setChapter(chapter);
        const int verseMax = key->getVerseMax();
        for (int verse = 1; verse <= verseMax; ++verse) {
          key->setVerse(verse);
          std::string text =
              CleanVerseText(module.stripText(), Quotes::kTypographic);
          // The King James text has no empty verse: one means the
          // module's data files are missing or damaged.
          if (text.empty()) {
            throw ImportError("cannot read " + std::string(key->getOSISRef()) +
                              " from the SWORD module " + module.getName() +
                              " (its data files may be missing or damaged)");
          }
          out.verses.push_back({chapter, verse, std::move(text)});
        }
      }
    }
  }
  if (books.size() != static_cast<std::size_t>(tolvane::kBookCount) ||
      books.front().osisName != "Gen" || books.back().osisName != "Rev") {
    throw ImportError("the SWORD module " + std::string(module.getName()) +
                      " does not hold the 66 books from Genesis to Revelation");
  }
  return books;
}

void WriteBookFolder(const fs::path& folder, const std::vector<Book>& books) {
  tolvane::BookFileTable bookFiles;
  tolvane::FillBookFiles(bookFiles);
  for (int n = 1; n <= tolvane::kBookCount; ++n) {
    std::string bytes;
    for (const Verse& v : books[n - 1].verses) {
      bytes += VerseLine(v.chapter, v.verse, AsciiQuotes(v.text));
    }
    WriteBytes(folder / tolvane::ToUtf8(bookFiles[n]), bytes);
  }
}

std::string TenCommandmentsRtf(const std::vector<Book>& books) {
  std::vector<NumberedVerse> passage;
  for (const Verse& v : books[1].verses) {  // Exodus
    if (v.chapter == 20 && v.verse <= 17) passage.push_back({v.verse, v.text});
  }
  if (passage.size() != 17) throw ImportError("Exodus 20:1-17 is incomplete");
  return PassageRtf("The Ten Commandments", "Exodus 20:1-17", passage);
}

void Import(const fs::path& programFolder) {
  sword::SWMgr mgr;
  // Plain verse text: no Strong's numbers, notes or section headings.
  mgr.setGlobalOption("Strong's Numbers", "Off");
  mgr.setGlobalOption("Morphological Tags", "Off");
  mgr.setGlobalOption("Footnotes", "Off");
  mgr.setGlobalOption("Cross-references", "Off");
  mgr.setGlobalOption("Headings", "Off");
  mgr.setGlobalOption("Words of Christ in Red", "Off");
  sword::SWModule& module = FindModule(mgr);
  const std::vector<Book> books = ReadBooks(module);
  const std::string rtf = TenCommandmentsRtf(books);

  fs::create_directories(programFolder);
  StagedPath text(programFolder / "text");
  fs::create_directory(text.staged());
  WriteBookFolder(text.staged(), books);
  StagedPath rtfFile(programFolder / "tencommandments.rtf");
  WriteBytes(rtfFile.staged(), rtf);
  text.Commit();
  rtfFile.Commit();

  std::size_t verses = 0;
  for (const Book& b : books) verses += b.verses.size();
  std::cout << "Imported " << books.size() << " books, " << verses
            << " verses from the SWORD module " << module.getName() << " into "
            << programFolder.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::cerr << "usage: tolvane_import <program folder>\n";
    return 2;
  }
  try {
    Import(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "tolvane_import: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
