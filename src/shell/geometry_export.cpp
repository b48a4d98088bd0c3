/*
 * Builds the literal from the inside out: numbers become point records, these become faces, and
 * the faces are listed element by element. Commas and line ends are placed so that the result is
 * one nested list with a slot name as a comment behind each face.
 */
#include "shell/geometry_export.h"

#include <array>
#include <charconv>

namespace vexlor {
namespace {

/// Bottom, back, right, front, left, top.
constexpr std::array<const char*, kSlots> kSlotComments{"ALSO", "tulso", "jobb", "szemkozti", "bal", "felso"};

/// The shortest text that reads back as the same value.
std::string number(double value) {
    if (value == 0) return "0"; // Never "-0".
    std::array<char, 32> text{};
    // The shortest form of a double fits easily in 32 characters, so the conversion cannot run out
    // of room.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string pointRecord(const Point& point, int flag) {
    return "{xp:" + number(point.xp) + ", yp:" + number(point.yp) + ", zp:" + number(point.zp) +
           ", sz:" + std::to_string(flag) + "}, ";
}

std::string faceLiteral(const Face& face) {
    std::string text = "new Array(";
    for (const Corner& corner : face.corners) text += pointRecord(corner, corner.sz);
    // The centre follows the corners in the same form, with 0 as its flag. The closing record
    // holds the face's own values and takes no comma.
    return text + pointRecord(face.centre, 0) + "{sz:" + std::to_string(face.sz) +
           ", at:" + std::to_string(face.at) + "} )";
}

} // namespace

std::string figureLiteral(const Figure& figure) {
    std::string text = "new Array(\n";
    for (const Element& element : figure) {
        text += "\t\t\t\t\tnew Array(\n";
        for (std::size_t f = 0; f < element.size(); ++f) {
            // The comma must stand before the slashes, or it would become part of the comment.
            // Names repeat with the slots: with six of them, face 7 is again "tulso".
            text += "\t\t\t\t\t\t" + faceLiteral(element[f]) + (f + 1 < element.size() ? ",//" : "//") +
                    kSlotComments[f % kSlots] + "\n";
        }
        // Comparing addresses finds the last element, which takes no comma, even if another
        // element has equal contents.
        text += &element != &figure.back() ? "\t\t\t\t\t),\n" : "\t\t\t\t\t)\n";
    }
    return text + "\t\t\t\t);";
}

} // namespace vexlor
