// The viewer's offsets as the library counts them (characters of the text
// as written, a CR LF line break being two) against the positions of the
// text widget, which holds each line break as one position and counts
// UTF-16 code units.
#pragma once

#include <cstddef>

#include "text.h"

namespace tolvane {

// The widget position of `offset` in `text` (offsets past the end give the
// end). A CR LF counts as one position; an offset between its CR and its LF
// gives the position of the break. A lone CR or LF is a break of its own,
// one position; a character beyond U+FFFF is two.
int ViewerPosition(TextView text, std::size_t offset);

// The offset in `text` of the widget position `position`, the inverse of
// ViewerPosition (a position past the end gives the text's length).
std::size_t TextOffset(TextView text, int position);

}  // namespace tolvane
