/*
 * Mirrors the JSON that the Facebook Graph API returns for profiles and app requests. Each record
 * names its keys in a static Members template, which hands the visitor a key and a member pointer,
 * so one listing can serve any visitor that accepts such pairs. The nesting of the structs follows
 * the nesting of the answer, and flattening them would break the match.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// The shapes of the social graph's answers.

struct FbPictureData {
    std::string url;

    static void Members(auto& member) { member("url", &FbPictureData::url); }
};

// An extra layer, because the graph wraps the picture: the address lies at picture.data.url.
struct FbPicture {
    FbPictureData data;

    static void Members(auto& member) { member("data", &FbPicture::data); }
};

struct FbMe {
    /// What to ask the graph for.
    static constexpr std::array<std::string_view, 2> kGraphFields = {"name", "picture.type(large)"};

    // Not among kGraphFields, as the graph sends the id of a node without being asked.
    std::string id;
    std::string name;
    FbPicture picture;

    static void Members(auto& member) {
        member("id", &FbMe::id);
        member("name", &FbMe::name);
        member("picture", &FbMe::picture);
    }
};

using FbFriend = FbMe;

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
    // Kept as the text received, under the key "created_time"; nothing here parses it into a time.
    std::string createdTime;
    // The text attached to the request, unlike FbRequests::data, which is the list of requests.
    std::string data;
    std::string message;
    FbRequestUser from;
    FbRequestUser to;
    std::string id;

    std::string ToString() const;

    static void Members(auto& member) {
        // The key is the graph's spelling and has to differ from the field's name.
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
    // Marks the place of this page in the whole list, to ask for what lies after or before it.
    FbCursors cursors;

    static void Members(auto& member) {
        member("next", &FbPaging::next);
        member("cursors", &FbPaging::cursors);
    }
};

// One page of requests; a full list means following paging.next until it is empty.
struct FbRequests {
    std::vector<FbRequest> data;
    FbPaging paging;

    static void Members(auto& member) {
        member("data", &FbRequests::data);
        member("paging", &FbRequests::paging);
    }
};

}  // namespace Vantor
