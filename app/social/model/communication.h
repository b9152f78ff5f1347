/*
 * Describes news popups and their schedule: one record for the popup's content and level range,
 * one for its dates, and an entity that ties the two together. Each Members function hands its
 * fields to a visitor together with their keys in the data.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/common/model/content/kestrel_config.h"

namespace Vantor {

/// A popup with news for the player.
struct CommunicationModel : KestrelStaticData {
    int minLevel = 0;
    int maxLevel = 0;
    int impressions = 0;
    std::string skin;
    std::string iconSkin;
    std::string buttonLabel;
    bool breakFlow = false;
    std::string deepLink;

    static void Members(auto& member) {
        // The base goes first; without this call its fields would never reach the visitor.
        KestrelStaticData::Members(member);
        member("minLevel", &CommunicationModel::minLevel);
        member("maxLevel", &CommunicationModel::maxLevel);
        member("impressions", &CommunicationModel::impressions);
        member("skin", &CommunicationModel::skin);
        member("iconSkin", &CommunicationModel::iconSkin);
        member("buttonLabel", &CommunicationModel::buttonLabel);
        member("breakFlow", &CommunicationModel::breakFlow);
        member("deepLink", &CommunicationModel::deepLink);
    }
};

struct CommunicationCalendar : CarStaticData {
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    int popupId = 0;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("startDate", &CommunicationCalendar::startDate);
        member("endDate", &CommunicationCalendar::endDate);
        // The key differs from the field's name, so renaming one must not touch the other.
        member("SCP_Id", &CommunicationCalendar::popupId);
    }
};

/// One scheduled piece of news.
struct CommunicationEntity {
    // Both pointers start out null and share ownership, so several entities can refer to one
    // model.
    std::shared_ptr<CommunicationModel> model;
    std::shared_ptr<CommunicationCalendar> calendar;
};

}  // namespace Vantor
