/*
 * Joins the event calendar with the splash screen table into a list of pictures and their times,
 * leaving out rows without a usable picture.
 */
#include "app/model/content/splash_screens_settings.h"

#include "app/model/content/settings.h"

namespace Vantor {

SplashScreensSettings SplashScreensSettings::GetAllSplashScreensFromSettings(const Settings& settings,
                                                                             std::int64_t now) {
    SplashScreensSettings schedule;
    for (const auto& row : RowsOf(settings.eventCalendar)) {
        const auto model = row->splashScreenId > 0 ? FindById(settings.splashScreen, row->splashScreenId) : nullptr;
        const std::int64_t end = row->startDate + row->splashScreenDuration;
        // The end is exclusive: a row starting at 1000 with a duration of 500 is dropped once now
        // is 1500. Rows that have not started yet are kept.
        if (model && model->prefab != "NONE" && now < end) {
            schedule.splashScreens.push_back({row->startDate, end, model->prefab});
        }
    }
    return schedule;
}

}  // namespace Vantor
