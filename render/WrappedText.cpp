/*
 * Builds the wrapped message word by word. Each candidate line is measured by setting it on
 * `text`. An empty message gives an empty string.
 */
#include "render/WrappedText.h"

std::wstring WrapToWidth(sf::Text& text, const std::wstring& message, float width) {
    std::wstring wrapped;
    std::wstring line;
    size_t start = 0;
    while (start < message.size()) {
        // Words are split at single spaces, so two spaces in a row give an empty word.
        size_t end = message.find(L' ', start);
        if (end == std::wstring::npos) {
            end = message.size();
        }
        const std::wstring word = message.substr(start, end - start);
        const std::wstring longer = line.empty() ? word : line + L" " + word;
        text.setString(sf::String(longer));
        // A word that would start a line is kept on it, however wide it is.
        if (!line.empty() && text.getGlobalBounds().width > width) {
            wrapped += line + L"\n";
            line = word;
        } else {
            line = longer;
        }
        // This steps past the space. After the last word, start passes the end of the message and
        // the loop stops.
        start = end + 1;
    }
    wrapped += line;
    text.setString(sf::String(wrapped));
    return wrapped;
}
