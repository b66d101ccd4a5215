// Installable and offline where the page comes from a web server: its manifest and its service
// worker (sw.js). A page opened from the folder (file://) has neither and works the same, as a
// browser would refuse both there (a manifest is fetched with CORS, which file:// lacks).
"use strict";

if (location.protocol === "http:" || location.protocol === "https:") {
    document.head.append(Page.make("link", {rel: "manifest", href: "manifest.webmanifest"}));
    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Offline copy not kept:", error));
    }
}
