/*
 * Checks readTextItems, which splits text into items at line ends and at commas outside quotes.
 * Inside quotes a doubled quote stands for one quote. Spaces around a value after a closing quote
 * are dropped, and an unclosed quote runs to the end of the text.
 */
#include "core/text/TextItems.h"

#include <gtest/gtest.h>

using namespace kestrane;
using Items = std::vector<std::string>;

TEST(TextItemsTest, QuotedValuesKeepTheirCommasAndDoubledQuotesStandForOne) {
    struct Case {
        const char* text;
        Items items;
    } cases[] = {
        {"Plumbing\r\nRates\r\n", {"Plumbing", "Rates"}},
        {"Locks, keys\r\n", {"Locks", "keys"}},  // written plain, a comma parts two values
        {"\"Locks, keys\"\r\n", {"Locks, keys"}},
        {"\"6\"\" pipe\"\r\nRates\r\n", {"6\" pipe", "Rates"}},
        {"\"Pipe 6\"\", 8\"\"\"\r\n", {"Pipe 6\", 8\""}},
        {"\"\"\"Quoted\"\"\"\r\n", {"\"Quoted\""}},
        {"\"\"\r\n", {""}},
        {"\"a\",\"b\"\"c\" , d\r\n", {"a", "b\"c", "d"}},
        {"\"unclosed \"\" text", {"unclosed \" text"}},
    };
    // The whole item list is compared, so no empty item may follow the last CRLF.
    for (const auto& c : cases) EXPECT_EQ(readTextItems(c.text), c.items) << c.text;
}
