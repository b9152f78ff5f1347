/*
 * Checks what the editor starts from: the record of parameters stored with its files, which the
 * page's query may override value by value, and the settings answer, which is accepted only in
 * compressed form.
 */
#include <gmock/gmock.h>

#include "app/common/model/web_parameters.h"
#include "app/editor/editor_web_parameters.h"
#include "app/startup/contracts/http_requests.h"
#include "engine/platform/native/disk_files.h"
#include "shared/storage/compression.h"

namespace Vantor::Editor {
namespace {

TEST(EditorWebParameters, TheBakedRecordGivesTheBoardUnlessTheQueryNamesAnother) {
    const Jastrel::Shared::TemporaryFolder folder;
    Engine::DiskFiles files(folder.Path());
    files.Write(EditorWebParameters::kResource, R"({"editor":true,"boardId":17,"testId":3})");
    const struct {
        std::string_view query;
        int boardId;
        int testId;
    } cases[] = {
        {"", 17, 3},
        {"?editor=true&boardId=5582", 5582, 3},
        {"?boardId=0&testId=-1", 0, -1},
        {"?boardId=12a&testId=", 17, 3},  // what is not a number is not given
    };
    // Each query is laid over the same record. Zero and -1 count as given and replace 17 and 3,
    // but a board id of 0 means that there is no board to load.
    for (const auto& [query, boardId, testId] : cases) {
        const EditorWebParameters parameters = EditorWebParameters::Load(files, WebParameters(query));
        // The queries that leave out the editor flag still get it from the record.
        EXPECT_TRUE(parameters.IsEditor());
        EXPECT_EQ(parameters.BoardId(), boardId) << query;
        EXPECT_EQ(parameters.IsThereBoardIdToLoad(), boardId > 0) << query;
        EXPECT_EQ(parameters.TestId(), testId) << query;
    }

    files.Remove(EditorWebParameters::kResource);
    // The query cannot stand in for the record: without the file, loading throws and the message
    // names it.
    EXPECT_THAT([&] { EditorWebParameters::Load(files, WebParameters()); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("webParameters")));
}

TEST(GetSettingsRequest, TakesOnlyACompressedAnswer) {
    GetSettingsRequest request(-1);
    const std::string compressed = Jastrel::Shared::Compress(R"({"boards":[]})");
    request.OnSuccess(compressed);
    EXPECT_EQ(request.GetSettings(), compressed);
    // The storage's error page or a JSON text that came with a success status.
    for (const std::string text : {"", "<html>Not here</html>", R"({"boards":[]})", "x"}) {
        // The one request is reused, so each text replaces the good answer before it. A bad one is
        // refused when the settings are read, not when the answer arrives.
        request.OnSuccess(text);
        EXPECT_THAT([&] { request.GetSettings(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Settings not in binary format")));
    }
}

}  // namespace
}  // namespace Vantor::Editor
