/*
 * Checks, row by row, how the end of a message's text becomes the action of its button and, for a
 * link, the address to open. The type and the address come from two separate lookups over the same
 * text, and an address is expected just where the type is url_open.
 */
#include <gmock/gmock.h>

#include "app/social/communication_service.h"

namespace Vantor {
namespace {

TEST(CommunicationLinks, TheEndOfTheTextSaysWhatTheButtonDoes) {
    const struct {
        const char* text;
        // An empty text or a lone quote still gives window_close, while a text whose ending is not
        // an exact call gives none.
        DeepLink type;
        std::optional<std::string> url;
    } cases[] = {
        {"", DeepLink::window_close, std::nullopt},
        {"\"", DeepLink::window_close, std::nullopt},
        {"deeplink_close()", DeepLink::window_close, std::nullopt},
        {"deeplink_store()", DeepLink::store_open, std::nullopt},
        {"Visit the shop: deeplink_store()", DeepLink::store_open, std::nullopt},
        {"deeplink_store() ", DeepLink::none, std::nullopt},
        {"Deeplink_store()", DeepLink::none, std::nullopt},
        {"deeplink_market()", DeepLink::market_open, std::nullopt},
        {R"(deeplink_URL("https://carpool.example/news"))", DeepLink::url_open, "https://carpool.example/news"},
        {R"(deeplink_URL("http://carpool.example"))", DeepLink::url_open, "http://carpool.example"},
        // Only the address inside the call is opened, never an earlier quoted text of any scheme.
        {R"(read "file:///etc/passwd" at deeplink_URL("https://carpool.example/a?b=1"))", DeepLink::url_open,
         "https://carpool.example/a?b=1"},
        {R"(deeplink_URL("https://carpool.example") now)", DeepLink::none, std::nullopt},
        {R"(deeplink_URL("ftp://carpool.example"))", DeepLink::none, std::nullopt},
        {R"(deeplink_URL("https://carpool.example/a b"))", DeepLink::none, std::nullopt},
        {R"(deeplink_URL(""https://carpool.example"))", DeepLink::none, std::nullopt},
        {R"(deeplink_URL(https://carpool.example))", DeepLink::none, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeeplinkTypeHelper::GetDeeplinkType(c.text), c.type);
        // UrlOf is not told the type found above, so it has to refuse by itself an ftp scheme or a
        // blank inside the address.
        EXPECT_EQ(DeeplinkTypeHelper::UrlOf(c.text), c.url);
    }
}

}  // namespace
}  // namespace Vantor
