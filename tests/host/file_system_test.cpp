#include "host/file_system.h"

#include "support/harness.h"

MACHINE_TEST("folders are made up to the last backslash, and a file is not taken for one") {
    CHECK(MakeFolderPath(kFiles + "a\\b\\c"));
    CHECK(PathExists(kFiles + "a\\b", true));
    CHECK(!PathExists(kFiles + "a\\b", false));
    CHECK(!PathExists(kFiles + "a\\b\\c", true));
    CHECK(PathExists(kFiles + "*.ini", false));

    CHECK(MakeFolderPath("\\Sandbox\\rooted\\"));
    CHECK(Exists(kFiles + "rooted"));
    CHECK(!MakeFolderPath(kFiles + "Settings.ini\\x\\"));
    CHECK(CreateFolderIfMissing(kFiles + "Settings.ini"));
    CHECK(CreateFolderIfMissing(kFiles + "new"));
    CHECK(!CreateFolderIfMissing(kFiles + "no\\parent"));
}

TEST_CASE("on a network path the share is the first folder looked at") {
    Lines asked;
    SWAP(GetFileAttributesA, [&](const char* path) {
        asked.emplace_back(path);
        return FILE_ATTRIBUTE_DIRECTORY;
    });
    CHECK(MakeFolderPath(R"(\\server)"));
    CHECK(MakeFolderPath(R"(\\server\share\x\)"));
    CHECK(asked == Lines{R"(\\server\share)", R"(\\server\share\x)"});
}

MACHINE_TEST("deleting a tree") {
    const std::string root = kFiles + "Tree";
    WriteFile(root + "\\top.txt", "x");
    WriteFile(root + "\\sub\\deep\\file.txt", "x");

    SUBCASE("keeps the root or not") {
        DeleteFolderTree(root, true);
        CHECK(Exists(root));
        CHECK(!Exists(root + "\\top.txt"));
        CHECK(!Exists(root + "\\sub"));
        DeleteFolderTree(root, false);
        CHECK(!Exists(root));
    }
    SUBCASE("removes a junction without going through it") {
        // Wine cannot make junctions, so a folder is passed off as one.
        Lines removed;
        SWAP(GetFileAttributesA, [&](const char* path) {
            return REAL(GetFileAttributesA)(path) |
                   (path == root + "\\sub" ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
        });
        SWAP(RemoveDirectoryA, [&](const char* path) {
            removed.emplace_back(path);
            return TRUE;
        });
        DeleteFolderContents(root);
        DeleteFolderTree(root + "\\sub", false);
        CHECK(removed == Lines(2, root + "\\sub"));
        CHECK(Exists(root + "\\sub\\deep\\file.txt"));
    }
    SUBCASE("passes over a name that the code page has turned into a path") {
        SWAP(FindFirstFileA, [](const char* pattern, WIN32_FIND_DATAA* entry) {
            HANDLE search = REAL(FindFirstFileA)(pattern, entry);
            lstrcpynA(entry->cFileName, "..\\Settings.ini", MAX_PATH);
            entry->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
            return search;
        });
        DeleteFolderContents(root);
        CHECK(Exists(kFiles + "Settings.ini"));
    }
    SUBCASE("does nothing for an empty or over-long path") {
        int attempts = 0;
        SWAP(DeleteFileA, [&](const char*) { return ++attempts; });
        SWAP(RemoveDirectoryA, [&](const char*) { return ++attempts; });
        DeleteFolderTree("", false);
        DeleteFolderTree(root + std::string(256 - root.size(), '\\'), false);
        CHECK(attempts == 0);
    }
}
