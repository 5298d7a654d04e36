/*
 * Fills the caller's table with the fixed book file names and cuts a name down to the stem that
 * chapter headings show. Neither function touches the disk or keeps state between calls.
 */
#include "book_files.h"

namespace tolvane {

// The order of the list sets each book's number, so a name moved here renumbers books. One name
// too few still compiles and leaves a null pointer at the end, which the loop would then read as a
// string.
void FillBookFiles(BookFileTable& BookFiles) {
  // The names carry their historical spellings ("Nehamiah", "Zephania",
  // "Collossians"): the book files on disk are named so.
  static constexpr const char32_t* kNames[kBookCount] = {
      U"Genesis.txt",        U"Exodus.txt",         U"Leviticus.txt",
      U"Numbers.txt",        U"Deuteronomy.txt",    U"Joshua.txt",
      U"Judges.txt",         U"Ruth.txt",           U"1Samuel.txt",
      U"2Samuel.txt",        U"1Kings.txt",         U"2Kings.txt",
      U"1Chronicles.txt",    U"2Chronicles.txt",    U"Ezra.txt",
      U"Nehamiah.txt",       U"Esther.txt",         U"Job.txt",
      U"Psalms.txt",         U"Proverbs.txt",       U"Ecclesiastes.txt",
      U"SongOfSolomon.txt",  U"Isaiah.txt",         U"Jeremiah.txt",
      U"Lamentations.txt",   U"Ezekiel.txt",        U"Daniel.txt",
      U"Hosea.txt",          U"Joel.txt",           U"Amos.txt",
      U"Obadiah.txt",        U"Jonah.txt",          U"Micah.txt",
      U"Nahum.txt",          U"Habakkuk.txt",       U"Zephania.txt",
      U"Haggai.txt",         U"Zechariah.txt",      U"Malachi.txt",
      U"Matthew.txt",        U"Mark.txt",           U"Luke.txt",
      U"John.txt",           U"Acts.txt",           U"Romans.txt",
      U"1Corinthians.txt",   U"2Corinthians.txt",   U"Galatians.txt",
      U"Ephesians.txt",      U"Philippians.txt",    U"Collossians.txt",
      U"1Thessalonians.txt", U"2Thessalonians.txt", U"1Timothy.txt",
      U"2Timothy.txt",       U"Titus.txt",          U"Philemon.txt",
      U"Hebrews.txt",        U"James.txt",          U"1Peter.txt",
      U"2Peter.txt",         U"1John.txt",          U"2John.txt",
      U"3John.txt",          U"Jude.txt",           U"Revelation.txt",
  };
  // The list counts from 0 and the table from 1: kNames[18], "Psalms.txt", lands in BookFiles[19].
  for (int n = 1; n <= kBookCount; ++n) BookFiles[n] = kNames[n - 1];
}

// With no "." find gives npos, which substr takes as "to the end". For "1Samuel.txt" it gives 7,
// so "1Samuel" is copied out.
Text BookStem(TextView fileName) {
  return Text(fileName.substr(0, fileName.find(U'.')));
}

}  // namespace tolvane
