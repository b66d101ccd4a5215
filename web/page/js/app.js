// Starts the page: the language (the browser's, or the one chosen before), the texts from the
// core, then the views as tabs.
"use strict";

function chosenLanguage() {
    const kept = localStorage.getItem("ferolka.language");
    if (kept === "cs" || kept === "en") return kept;
    // As the desktop: English for an English-speaking user, Czech otherwise.
    return (navigator.language || "").toLowerCase().startsWith("en") ? "en" : "cs";
}

async function loadTexts() {
    const texts = await Core.call("texts");
    Page.texts = texts.groups;
    document.documentElement.lang = Core.language;
}

function showView(key) {
    for (const view of Page.views) {
        const selected = view.key === key;
        view.tab.setAttribute("aria-selected", String(selected));
        view.tab.tabIndex = selected ? 0 : -1;
        view.section.hidden = !selected;
        if (selected && view.shown) view.shown();
    }
    history.replaceState(null, "", "#" + key);
}

async function buildPage() {
    await loadTexts();
    await Session.start();
    const nav = document.getElementById("views");
    const main = document.getElementById("main");
    nav.replaceChildren();
    main.replaceChildren();
    for (const view of Page.views) {
        view.tab = Page.make("button", {type: "button", role: "tab", id: "tab-" + view.key,
                                        "aria-controls": "view-" + view.key, text: view.title()});
        view.tab.addEventListener("click", () => showView(view.key));
        view.section = Page.make("section", {id: "view-" + view.key, role: "tabpanel",
                                             "aria-labelledby": "tab-" + view.key});
        nav.append(view.tab);
        main.append(view.section);
        await view.build(view.section);
    }
    // Arrow keys move between the tabs, as in a tab bar of the desktop.
    nav.onkeydown = (event) => {
        const index = Page.views.findIndex((view) => view.tab === document.activeElement);
        if (index < 0 || (event.key !== "ArrowRight" && event.key !== "ArrowLeft")) return;
        const next = Page.views[(index + (event.key === "ArrowRight" ? 1 : Page.views.length - 1)) % Page.views.length];
        next.tab.focus();
        showView(next.key);
    };
    const wanted = location.hash.slice(1);
    showView(Page.views.some((view) => view.key === wanted) ? wanted : Page.views[0].key);
    const switcher = document.getElementById("language");
    switcher.textContent = Core.language === "cs" ? "English" : "Česky";
    switcher.lang = Core.language === "cs" ? "en" : "cs";
}

document.getElementById("language").addEventListener("click", async () => {
    Core.language = Core.language === "cs" ? "en" : "cs";
    localStorage.setItem("ferolka.language", Core.language);
    await buildPage();
});

// The fields take the separator of the browser's locale, as the desktop's take the system's.
function localeSeparator() {
    const parts = new Intl.NumberFormat(navigator.language || "cs").formatToParts(1.5);
    return parts.some((part) => part.type === "decimal" && part.value === ".") ? "." : ",";
}

Core.language = chosenLanguage();
Core.decimal = localeSeparator();
buildPage().then(() => document.body.setAttribute("data-ready", "true"));
