#include "core/publish/Fingerprint.h"
#include "core/publish/PublishAddress.h"
#include "core/publish/PublishLedger.h"
#include "core/publish/PublishSession.h"
#include "core/publish/RemoteFolder.h"
#include "core/publish/Sha256.h"
#include "core/publish/TrustStore.h"

#include <gtest/gtest.h>

namespace targello {
namespace {

TEST(Sha256Test, KnownAnswers) {
    const struct {
        std::string Message;
        const char* Digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sha256::Hex(Sha256::Of(c.Message)), c.Digest) << c.Message.size();
        // The same bytes in pieces that straddle the blocks, as a file is read.
        Sha256 pieces;
        for (std::size_t at = 0, step = 1; at < c.Message.size(); at += step, step = step * 3 % 97 + 1)
            pieces.Update(std::string_view(c.Message).substr(at, step));
        EXPECT_EQ(Sha256::Hex(pieces.Finish()), c.Digest) << c.Message.size();
    }
}

TEST(FingerprintTest, ReadsEveryWayItIsWrittenAndNothingElse) {
    const Sha256::Digest abc = Sha256::Of("abc");
    const std::string hex = Sha256::Hex(abc);
    const std::string colons = CertificateFingerprintText(abc);
    const struct {
        std::string Text;
        bool Valid;
    } cases[] = {
        {hex, true},
        {colons, true},
        {"  " + colons + "\n", true},
        {"sha256:" + hex, true},
        {KeyFingerprintText(abc), true},
        {KeyFingerprintText(abc) + "=", true},
        {hex.substr(2), false},
        {"SHA256:abc", false},
        {"MD5:" + hex, false},
        {hex.substr(0, 63) + "g", false},
    };
    for (const auto& c : cases) {
        const std::optional<Sha256::Digest> parsed = ParseFingerprint(c.Text);
        EXPECT_EQ(parsed.has_value(), c.Valid) << c.Text;
        if (c.Valid && parsed) {
            EXPECT_EQ(*parsed, abc) << c.Text;
        }
    }
    EXPECT_EQ(colons.substr(0, 9), "BA:78:16:");
    EXPECT_EQ(KeyFingerprintText(abc), "SHA256:ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0");
}

TEST(PublishAddressTest, ReadsEachProtocolWithItsDefaultPort) {
    const struct {
        const char* Text;
        PublishProtocol Protocol;
        const char* User;
        const char* Host;
        int Port;
        const char* Folder;
    } cases[] = {
        {"ftps://jan@ftp.sklep.pl/public_html", PublishProtocol::FtpsExplicit, "jan", "ftp.sklep.pl", 21,
         "public_html"},
        {"ftpsi://jan@ftp.sklep.pl/", PublishProtocol::FtpsImplicit, "jan", "ftp.sklep.pl", 990, ""},
        {"sftp://jan@serwer:2222/www/sklep/", PublishProtocol::Sftp, "jan", "serwer", 2222, "www/sklep"},
        {"ftp://jan@sklep.pl@127.0.0.1", PublishProtocol::Ftp, "jan@sklep.pl", "127.0.0.1", 21, ""},
    };
    for (const auto& c : cases) {
        std::string problem;
        const std::optional<PublishAddress> address = PublishAddress::Parse(c.Text, problem);
        ASSERT_TRUE(address) << c.Text << ": " << problem;
        EXPECT_EQ(address->Protocol, c.Protocol) << c.Text;
        EXPECT_EQ(address->User, c.User) << c.Text;
        EXPECT_EQ(address->Host, c.Host) << c.Text;
        EXPECT_EQ(address->Port, c.Port) << c.Text;
        EXPECT_EQ(address->Folder, c.Folder) << c.Text;
        EXPECT_EQ(PublishAddress::Parse(address->Text(), problem), address) << address->Text();
    }
    for (const char* wrong :
         {"http://jan@serwer/", "ftps://serwer/", "ftps://jan:haslo@serwer/", "sftp://jan@serwer:0/",
          "sftp://jan@serwer:99999/", "ftp://jan@ser wer/", "ftps://jan@/"}) {
        std::string problem;
        EXPECT_FALSE(PublishAddress::Parse(wrong, problem)) << wrong;
        EXPECT_FALSE(problem.empty()) << wrong;
    }
}

TEST(PublishLedgerTest, KeepsWhatItHoldsAndRejectsNamesOutsideTheFolder) {
    PublishLedger ledger;
    ledger.Add("sklep.html", {12, std::string(64, 'a')});
    ledger.Add("sklep/zdjęcie 1.jpg", {0, std::string(64, 'b')});
    ledger.AddTemporary("sklep/.targello-x-a.jpg");
    const std::optional<PublishLedger> back = PublishLedger::Parse(ledger.Bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Files(), ledger.Files());
    EXPECT_EQ(back->Temporaries(), ledger.Temporaries());

    const std::string header = "targello-publikacja 1\n";
    const std::string hash = std::string(64, 'c');
    for (const std::string& damaged :
         {std::string("inny plik\n"), header + hash + " 12 ../etc/passwd\n", header + hash + " 12 /abs\n",
          header + hash + " x sklep.html\n", header + "zz 12 sklep.html\n", header + hash + " 12 a//b\n"})
        EXPECT_FALSE(PublishLedger::Parse(damaged)) << damaged;
}

TEST(RemoteListingTest, ReadsFilesAndFoldersOfFtpAndSftpListings) {
    const std::string listing =
        "total 12\r\n"
        "drwxr-xr-x    2 1000     1000         4096 Dec 09 22:10 sklep\r\n"
        "-rw-r--r--    1 1000     1000        12345 Dec 09 22:10 sklep.html\r\n"
        "-rw-------    1 ftp      ftp             0 Jan  1  2025 .targello-publikacja\r\n"
        "-rw-r--r--    1 jan      users           7 Dec  9 09:01 moje zdjęcie  2.jpg\n"
        "lrwxrwxrwx    1 jan      users           7 Dec  9 09:01 link -> sklep\n"
        "drwxr-xr-x    3 jan      users        4096 Dec  9 09:01 ..\n";
    const std::vector<RemoteEntry> expected = {{"sklep", 4096, true},
                                               {"sklep.html", 12345, false},
                                               {".targello-publikacja", 0, false},
                                               {"moje zdjęcie  2.jpg", 7, false}};
    EXPECT_EQ(ParseRemoteListing(listing), expected);
}

TEST(TrustStoreTest, RemembersOneFingerprintPerHostAndPort) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "targello-trust-test" / "zaufane.txt";
    std::filesystem::remove_all(file.parent_path());
    {
        TrustStore store(file);
        EXPECT_FALSE(store.Known("serwer:21"));
        ASSERT_TRUE(store.Remember("serwer:21", Sha256::Of("a")));
        ASSERT_TRUE(store.Remember("serwer:990", Sha256::Of("b")));
        ASSERT_TRUE(store.Remember("serwer:21", Sha256::Of("c")));
    }
    const TrustStore again(file);
    EXPECT_EQ(again.Known("serwer:21"), Sha256::Of("c"));
    EXPECT_EQ(again.Known("serwer:990"), Sha256::Of("b"));
    EXPECT_FALSE(again.Known("serwer:22"));
    std::filesystem::remove_all(file.parent_path());
}

} // namespace
} // namespace targello

namespace targello {
namespace {

TEST(PublishedPageTest, NamesThePageAndItsAddressFromThePublicAddress) {
    const struct {
        const char* Public;
        const char* Name;
        const char* Url;
    } cases[] = {
        {"https://miody.pl/", "sklep.html", "https://miody.pl/sklep.html"},
        {"https://miody.pl/sklep", "sklep.html", "https://miody.pl/sklep/sklep.html"},
        {"https://miody.pl/oferta.html", "oferta.html", "https://miody.pl/oferta.html"},
        {"https://miody.pl/oferta.html?x=1", "oferta.html", "https://miody.pl/oferta.html?x=1"},
        // A name a server may mangle, or none at all: the program's own.
        {"https://miody.pl/miód.html", "sklep.html", "https://miody.pl/miód.html"},
        {"https://miody.pl/.html", "sklep.html", "https://miody.pl/.html"},
        {"", "sklep.html", "/sklep.html"},
    };
    for (const auto& c : cases) {
        const std::string name = PublishedPageName(c.Public);
        EXPECT_EQ(name, c.Name) << c.Public;
        EXPECT_EQ(PublishedPageUrl(c.Public, name), c.Url) << c.Public;
    }
}

} // namespace
} // namespace targello
