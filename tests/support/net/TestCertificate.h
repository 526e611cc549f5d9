// A self-signed server certificate for 127.0.0.1 and localhost, made at test time (EC P-256,
// valid from an hour ago for a day), so no key or certificate is kept in the repository.
#pragma once
#include <string>

namespace nettest {

struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // Empty fields when OpenSSL fails.
    static TestCertificate Make(const std::string& commonName);
};

}  // namespace nettest
