/*
 * Mirrors the social graph's answers as plain structs, whose Members functions hand a visitor each
 * field with its key. The nesting follows the answer, so a picture's address lies at
 * picture.data.url. Lists arrive as FbPage, which carries the records and the way to the next
 * page.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// The shapes of the social graph's answers.

struct FbPictureData {
    std::string url;

    static void Members(auto& member) { member("url", &FbPictureData::url); }
};

// Exists only for the extra data level that the graph puts around a picture.
struct FbPicture {
    FbPictureData data;

    static void Members(auto& member) { member("data", &FbPicture::data); }
};

struct FbMe {
    /// What to ask the graph for.
    static constexpr std::array<std::string_view, 5> kGraphFields = {"name", "email", "locale", "gender",
                                                                     "picture.width(100).height(100)"};

    // Not among kGraphFields, since the graph sends the id unasked.
    std::string id;
    std::string name;
    FbPicture picture;
    std::string email;
    std::string locale;
    std::string gender;

    static void Members(auto& member) {
        member("id", &FbMe::id);
        member("name", &FbMe::name);
        member("picture", &FbMe::picture);
        member("email", &FbMe::email);
        member("locale", &FbMe::locale);
        member("gender", &FbMe::gender);
    }
};

struct FbFriend {
    // The size belongs to the request alone; the answer comes under the plain key picture.
    static constexpr std::array<std::string_view, 2> kGraphFields = {"name", "picture.width(100).height(100)"};

    std::string id;
    std::string name;
    FbPicture picture;

    static void Members(auto& member) {
        member("id", &FbFriend::id);
        member("name", &FbFriend::name);
        member("picture", &FbFriend::picture);
    }
};

struct FbRequestUser {
    std::string name;
    std::string id;

    std::string ToString() const;

    static void Members(auto& member) {
        member("name", &FbRequestUser::name);
        member("id", &FbRequestUser::id);
    }
};

struct FbRequest {
    // Kept as text; RequestModel::From parses it and treats an unreadable one as unsupported.
    std::string createdTime;
    std::optional<std::string> data;  ///< absent differs from unknown
    std::string message;
    // Optional, so a reader must test it first; RequestUpdater leaves out requests without a
    // sender.
    std::optional<FbRequestUser> from;
    // Not optional: a missing recipient shows as empty strings.
    FbRequestUser to;
    std::string id;

    std::string ToString() const;

    static void Members(auto& member) {
        member("created_time", &FbRequest::createdTime);
        member("data", &FbRequest::data);
        member("message", &FbRequest::message);
        member("from", &FbRequest::from);
        member("to", &FbRequest::to);
        member("id", &FbRequest::id);
    }
};

struct FbCursors {
    std::string after;
    std::string before;

    static void Members(auto& member) {
        member("after", &FbCursors::after);
        member("before", &FbCursors::before);
    }
};

struct FbPaging {
    std::string next;  ///< empty on the last page
    FbCursors cursors;

    static void Members(auto& member) {
        member("next", &FbPaging::next);
        member("cursors", &FbPaging::cursors);
    }
};

/// One page of a list; the last has no paging.
template <class T>
struct FbPage {
    std::vector<T> data;
    // The end of a list can show in two ways, as no paging at all or as paging with an empty next,
    // so code that walks the pages has to test both.
    std::optional<FbPaging> paging;

    static void Members(auto& member) {
        member("data", &FbPage::data);
        member("paging", &FbPage::paging);
    }
};

using FbRequests = FbPage<FbRequest>;
using FbFriends = FbPage<FbFriend>;

}  // namespace Vantor
